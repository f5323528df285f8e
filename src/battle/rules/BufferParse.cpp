/*
 * Decides which buffers of a list fire at a given moment. Each query passes its trigger kind and a
 * small test to `Select`, which filters by the table line's `when` and repeats a buffer as often
 * as the test says. The tests read the line's three trigger parameters, whose meaning changes from
 * one trigger to the next. Some also read the battle's board, draw from the random source or
 * update counters on the buffer, so the order and number of queries affect later results.
 */
#include "battle/rules/BufferParse.h"

#include "battle/rules/BattleSettings.h"
#include "battle/rules/CardUtil.h"
#include "battle/rules/GameController.h"
#include "framework/core/Random.h"

namespace dusk {

namespace {

/// The values of a buffer line's `when`.
enum When {
    TurnEnd = 1,
    TurnStart = 2,
    Hit = 3,
    PlaysCard = 4,
    Removed = 5,
    GivesBuffer = 6,
    DealsDamage = 7,
    HpLostInAll = 8,
    EnemyPlaysCard = 10,
    HpBelow = 11,
    BufferAdded = 12,
    LosesHp = 13,
    TakesFromDiscard = 101,
    Dead = 102,
    Grows = 103,
    NotHitLately = 104,
    EnemyHurtByCard = 105,
    EnemyBufferChance = 106,
    TurnStartHpShare = 107,
    TurnEndByCards = 108
};

/// `times(buffer, p, a, b)` is given the line's three trigger parameters, and says how often the buffer fires.
template <class Times>
BufferList Select(const BufferList& buffers, When when, Times times) {
    BufferList firing;
    for (const BufferPtr& buffer : buffers) {
        const BuffInfoTable::Line& line = buffer->configRef;
        // A buffer without stacks, or with negative ones, stays silent. `Removed` is exempt, since
        // a buffer that goes away may have no stacks left.
        if (line.when != when || (buffer->num <= 0 && when != Removed)) continue;
        // The result is used as a count, so a test that returns a bool lists the buffer once or
        // not at all. The order of the input is kept.
        firing.insert(firing.end(), times(*buffer, line.whenParam, line.when_param_arg, line.when_param_arg2), buffer);
    }
    return firing;
}

bool Always(BufferData&, int, int, int) { return true; }

// 2500 stands for 25 percent. Each call draws a number, even for a chance of 0, and so moves the
// random sequence on.
bool Chance(int tenThousandths) { return static_cast<int>(Util::RandomRange(1, 10000)) <= tenThousandths; }

/// Every round, every `a` rounds from its creation, or in round `a`.
bool InThisRound(BufferData& buffer, int p, int a, int) {
    const int round = BattleSettings::Instance().currentRound;
    const int age = round - buffer.CreatedTime;
    // With `p` 2 and `a` 3, a buffer made in round 2 fires in rounds 5 and 8. The test for `age >
    // 0` keeps it quiet in the round of its creation, and `a >= 1` must come before the modulo to
    // rule out division by zero.
    return p == 1 || (p == 2 && a >= 1 && age > 0 && age % a == 0) || (p == 3 && round == a);
}

/// Any blow, only the first `b` of the turn, or only those of at least `b`.
bool CountsBlow(int a, int b, int index, int value) {
    return a == 1 || (a == 2 && index <= b) || (a == 3 && value >= b);
}

}  // namespace

BufferList BufferParse::RoundStartHPPercent(const BufferList& buffers, int nowHp, int maxHP) {
    // `p` is a share in ten-thousandths, compared by cross-multiplying so that nothing is rounded.
    // With 5000 and 80 maximum HP it fires at 40 HP or less.
    return Select(buffers, TurnStartHpShare, [=](BufferData&, int p, int, int) { return p * maxHP >= nowHp * 10000; });
}

BufferList BufferParse::GetBeforeActionStartBuffers(const BufferList& buffers) {
    return Select(buffers, TurnStart, InThisRound);
}

BufferList BufferParse::RoundStartEnemyBufferPercentBuffers(const BufferList& buffers, const BufferList& enemyBuffers) {
    return Select(buffers, EnemyBufferChance, [&](BufferData&, int p, int a, int) {
        const auto found = std::ranges::find(enemyBuffers, p, &BufferData::ID);
        // The enemy's stacks scale the chance: 3 stacks with `a` 1000 give 30 percent. If the
        // enemy lacks buffer `p`, no number is drawn.
        return found != enemyBuffers.end() && Chance((*found)->num * a);
    });
}

BufferList BufferParse::NotBeHitLastBuffers(const BufferList& buffers, const PlayerData& player) {
    return Select(buffers, NotHitLately, [&](BufferData&, int p, int a, int) {
        return player.Battle().Board().GetBeHitNumber(player, p, a) == 0;
    });
}

BufferList BufferParse::RoundEndByCardUse(const BufferList& buffers, const PlayerData& player) {
    return Select(buffers, TurnEndByCards, [&](BufferData&, int p, int a, int) {
        const int played = player.Battle().Board().GetPlayedCards(player, BattleSettings::Instance().currentRound, a);
        // `a` is the card type to look for; `p` 1 fires when none was played this round, and `p` 2
        // when at least one was.
        return (p == 1 && played == 0) || (p == 2 && played > 0);
    });
}

BufferList BufferParse::GetAfterActionStartBuffers(const BufferList& buffers) {
    return Select(buffers, TurnEnd, InThisRound);
}

BufferList BufferParse::PlayOutCardActionsBuffers(const BufferList& buffers, int cardIndex, int cardType) {
    return Select(buffers, PlaysCard, [=](BufferData&, int p, int a, int b) {
        // `p` selects card types, while `a` and `b` limit the plays: with `a` 2 and `b` 3 only the
        // first three plays of the turn can fire it, whatever their type.
        return CardUtil::IsTypeSelected(cardType, p) && (a == 1 || (a == 2 && cardIndex <= b));
    });
}

BufferList BufferParse::EnemyPlayCardBuffers(const BufferList& buffers, int cardIndex, int cardType) {
    return Select(buffers, EnemyPlaysCard, [=](BufferData&, int p, int a, int) {
        // The role of `a` depends on `p`: a number of plays for 2, a card type selector for 3.
        return p == 1 || (p == 2 && cardIndex <= a) || (p == 3 && CardUtil::IsTypeSelected(cardType, a));
    });
}

BufferList BufferParse::FromDiscardDrawActionsBuffers(const BufferList& buffers) {
    return Select(buffers, TakesFromDiscard, [](BufferData& buffer, int p, int, int) {
        // `p` is the number of firings allowed. The query itself uses one up, so with `p` 2 a
        // third call finds the buffer spent.
        const bool fires = buffer.CurRoundTriggerdTime < p;
        buffer.CurRoundTriggerdTime += fires;
        return fires;
    });
}

BufferList BufferParse::GetBeHitActionsBuffers(const BufferList& buffers, int hitIndex, int hitVal) {
    // The chance comes first, so a number is drawn even for a blow that `CountsBlow` then rejects.
    // Swapping the two would change the random sequence.
    return Select(buffers, Hit,
                  [=](BufferData&, int p, int a, int b) { return Chance(p) && CountsBlow(a, b, hitIndex, hitVal); });
}

BufferList BufferParse::GetLoseHpActionsBuffers(const BufferList& buffers, bool fromEnemy, int loseIndex, int loseVal) {
    return Select(buffers, LosesHp, [=](BufferData&, int p, int a, int b) {
        // `p` 1 takes a loss from either side, 2 only one caused by the enemy, and 3 only one that
        // was not.
        return (p == 1 || p == (fromEnemy ? 2 : 3)) && CountsBlow(a, b, loseIndex, loseVal);
    });
}

BufferList BufferParse::LoseHPBuffers(const BufferList& buffers, int loseHP, const PlayerData& player) {
    return Select(buffers, HpLostInAll, [&](BufferData& buffer, int p, int a, int) {
        buffer.Param1 += loseHP;
        if ((p != 1 && p != 2) || a < 1 || buffer.Param1 <= 0) return 0;
        // `p` 2 makes the threshold a share of maximum HP: 80 HP with `a` 1000 gives 8. The lower
        // bound of 1 keeps the division valid when a small share rounds down to 0.
        const int threshold = p == 1 ? a : std::max(1, player.MaxHp() * a / 10000);
        const int times = buffer.Param1 / threshold;
        // The remainder carries over to the next loss. With a threshold of 10, a loss of 7 fires
        // nothing, and a further 18 makes 25, which fires twice and leaves 5.
        buffer.Param1 %= threshold;
        return times;
    });
}

BufferList BufferParse::HPCheckBuffers(const BufferList& buffers, const PlayerData& player) {
    return Select(buffers, HpBelow, [&](BufferData&, int p, int a, int) {
        // Strictly below, unlike `RoundStartHPPercent`. The share is rounded down: 75 maximum HP
        // with `a` 5000 gives 37, so 36 HP fires and 37 does not.
        return (p == 1 && player.NowHp() < player.MaxHp() * a / 10000) || (p == 2 && player.NowHp() < a);
    });
}

BufferList BufferParse::DealDamageToEnemyBuffers(const BufferList& buffers) {
    return Select(buffers, DealsDamage, Always);
}

BufferList BufferParse::EnemyLoseHPByCard(const BufferList& buffers, int cardID) {
    return Select(buffers, EnemyHurtByCard, [=](BufferData&, int p, int, int) { return p == cardID; });
}

BufferList BufferParse::WhenDeadBuffers(const BufferList& buffers) { return Select(buffers, Dead, Always); }

BufferList BufferParse::AddBufferToOthersActionsBuffers(const BufferList& buffers, int id) {
    // `p` 1 fires for whichever buffer is given, `p` 2 only for buffer `a`.
    return Select(buffers, GivesBuffer, [=](BufferData&, int p, int a, int) { return p == 1 || (p == 2 && a == id); });
}

BufferList BufferParse::AfterBufferAdd(const BufferList& buffers, int source, int bufferID) {
    return Select(buffers, BufferAdded, [=](BufferData&, int p, int a, int) { return p == source && a == bufferID; });
}

BufferList BufferParse::AddTriggerBuffers(const BufferList& buffers) { return Select(buffers, Grows, Always); }

// Relies on the exemption in `Select` that lets buffers without stacks through.
BufferList BufferParse::ClearBufferActionBuffers(const BufferList& buffers) { return Select(buffers, Removed, Always); }

}  // namespace dusk
