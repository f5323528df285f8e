/*
 * Runs the battle rules on the shipped tables instead of made-up ones. Random setups are fought to
 * a result or a round limit by a random player, with the state of both fighters checked before
 * each move and some fights repeated to compare their course. Two more tests follow single cards:
 * one a combination over a whole turn, the other each playable hero card against the numbers in
 * its table line and text. Everything random comes from a seed, so a failing seed can be run again
 * alone.
 */
#include <random>
#include <set>

#include "battle/rules/BattleSettings.h"
#include "battle/rules/CardUtil.h"
#include "battle/rules/HeadlessBattle.h"
#include "framework/core/Random.h"
#include "support/engine/EngineTest.h"
#include "support/tables/TestTables.h"
#include "tables/HeroTables.h"
#include "tables/LanguageTable.h"
#include "tables/TableData.h"

namespace dusk {
namespace {

/// Monsters' moves start here.
constexpr int kFirstMove = 10000;

class ShippedBattlesTest : public EngineTest {
protected:
    ShippedBattlesTest() {
        // The tables must be loaded before the loop below, which keeps pointers to their lines.
        // Loading CardInfoTable again would leave mCards dangling.
        LoadShippedTables();
        TestRun::Install();
        for (const auto& line : Table<CardInfoTable>().table) {
            if (line.ID < kFirstMove) mCards.push_back(&line);
        }
    }

    BattleSetup RandomSetup(std::mt19937& random) const {
        // Takes the remainder of the raw generator output instead of a standard distribution,
        // whose results differ between library implementations. The list must not be empty. The
        // order of the draws decides the setup, so a new draw in the middle changes what the seeds
        // after it mean.
        const auto any = [&random](const auto& lines) -> auto& { return lines[random() % lines.size()]; };
        const int hp = static_cast<int>(20 + random() % 200);
        BattleSetup setup{.hero = {.NowHp = hp, .MaxHp = hp, .MaxSp = 3, .coef_vulner = 5000, .draw_card = 5},
                          .monster = BattleSetup::Monster(any(Table<MonsterTable>().table).ID)};
        setup.hero.MosterKilled = static_cast<int>(random() % 20);
        for (auto cards = random() % 30; cards > 0; --cards) setup.deck.push_back(any(mCards)->ID);
        for (auto artifacts = random() % 12; artifacts > 0; --artifacts) {
            // A hidden artifact is skipped and not drawn again, so the hero may get fewer than the
            // number chosen.
            if (const auto& line = any(Table<ArtifactTable>().table); !line.IsHide)
                setup.hero.Weapons.emplace_back(line.ID);
        }
        // The count is 0 or 1, so an item with nothing left occurs too.
        setup.hero.items.push_back({any(Table<ItemTable>().table).ID, static_cast<int>(random() % 2)});
        return setup;
    }

    /// Plays at random, revives once, and gives the HP of both sides before each move.
    std::vector<int> Fight(const BattleSetup& setup, int seed) {
        std::mt19937 random(seed);
        // The game draws from its own generator and the policy from a local one. Both need the
        // seed, and the game's must be set before the battle is built, or a repeated fight could
        // take another course.
        Util::SetRandomSeed("battle", seed);
        GameController battle(setup, mStage);
        std::set<CardPtr> known;
        std::vector<int> trace;
        // Called when the hero is to act, so the checks see the battle between moves. No card
        // means the end of the turn: when nothing can be played, and otherwise once in 20 times,
        // so that turns also end with playable cards in hand.
        const auto policy = [&](GameController&) -> CardPtr {
            CheckFighters(battle, known);
            trace.insert(trace.end(), {battle.Hero().NowHp(), battle.Monster().NowHp()});
            std::vector<CardPtr> hand = battle.Hero().cardInHand().Datas();
            std::erase_if(hand, [&](const CardPtr& card) { return !battle.Hero().CanUseCard(card).CanPlay(); });
            return hand.empty() || random() % 20 == 0 ? nullptr : hand[random() % hand.size()];
        };
        BattleResultEnum result = HeadlessBattle::Fight(battle, policy, 25);
        // A lost battle goes on after one revive with a new limit of 25 rounds; only the later
        // result is counted.
        if (result == BattleResultEnum::Lose) {
            battle.BattleOverRevive();
            result = HeadlessBattle::Fight(battle, policy, 25);
        }
        ++mResults[result];
        return trace;
    }

    /// Both live, and every card there has ever been lies in the one pile that it names.
    static void CheckFighters(const GameController& battle, std::set<CardPtr>& known) {
        // Cards are added to the known set as they turn up and are never taken out. A card that
        // vanishes makes the count of piled cards too small, and one that lies in two piles fails
        // because it can name just one.
        std::size_t piled = 0;
        for (const PlayerPtr& fighter : battle.Players()) {
            // A failed assertion leaves only this function, and the fight plays on. The loop over
            // the seeds stops at its next HasFailure() check.
            ASSERT_TRUE(fighter->RuntimeProperty.IsAlive && fighter->NowHp() > 0);
            ASSERT_TRUE(fighter->NowSp() >= 0 && fighter->CardRunning().Empty());
            for (int index = 0; index <= static_cast<int>(CardCountry::Destoryed); ++index) {
                const auto pile = static_cast<CardCountry>(index);
                for (const CardPtr& card : fighter->Item(pile).Datas()) {
                    ASSERT_TRUE(card->State() == pile && card->Owner.Get() == fighter.get());
                    known.insert(card);
                    ++piled;
                }
            }
        }
        ASSERT_EQ(piled, known.size());
    }

    std::vector<const CardInfoTable::Line*> mCards;
    std::map<BattleResultEnum, int> mResults;
    IBattleStage mStage;
};

TEST_F(ShippedBattlesTest, RandomBattlesKeepTheirInvariantsAndRepeat) {
    // Drops what was logged while loading, so that any line found later comes from a battle.
    ClearLines();
    for (int seed = 1; seed <= 2000 && !HasFailure(); ++seed) {
        std::mt19937 random(seed);
        const BattleSetup setup = RandomSetup(random);
        SCOPED_TRACE(fmt::format("seed {}, monster {}", seed, setup.monster->ConfigID));
        std::vector<int> trace;
        ASSERT_NO_THROW(trace = Fight(setup, seed));
        // The HP traces must match entry for entry, which also catches a fight that takes a
        // different number of moves.
        if (seed % 10 == 0) EXPECT_EQ(Fight(setup, seed), trace);
        EXPECT_THAT(LoggedLines(), testing::IsEmpty());
    }
    EXPECT_EQ(mResults.size(), 4) << "wins, losses, escapes and battles that reach the round limit";
}

TEST_F(ShippedBattlesTest, WrathStoresFuryForWhatTheHeroPaysAndStrikesTheEnemyAtTheTurnsEnd) {
    constexpr int kHp = 100, kWrath = 1416, kFury = 100157, kPayTwoForEnergy = 1407;
    GameController battle(
        {.hero = {.NowHp = kHp, .MaxHp = kHp, .MaxSp = 3}, .monster = PropertyData{.NowHp = kHp, .MaxHp = kHp}},
        mStage);
    HeadlessBattle::UntilHeroActs(battle);
    for (const int id : {kWrath, kPayTwoForEnergy, kPayTwoForEnergy}) {
        const CardPtr card = HandCardData::Make(id);
        // Put straight into the hand, as this hero has no deck to draw from.
        battle.Hero().AddCard(card, CardCountry::InHand);
        battle.PlayCardFromHand(card);
        HeadlessBattle::UntilHeroActs(battle);
    }
    // The payments answer the hero itself, so nothing may strike there.
    EXPECT_EQ(battle.Hero().NowHp(), kHp - 4);
    EXPECT_EQ(battle.Hero().Stacks(kFury), 5);
    EXPECT_EQ(battle.Monster().NowHp(), kHp);
    // Fury strikes only now: its 5 stacks become 5 damage to the foe and are spent. Until here the
    // foe has to be at full HP.
    battle.playerControllEnd();
    HeadlessBattle::UntilHeroActs(battle);
    EXPECT_EQ(battle.Monster().NowHp(), kHp - 5);
    EXPECT_EQ(battle.Hero().Stacks(kFury), 0);
}

TEST_F(ShippedBattlesTest, EachCardDoesWhatItPrints) {
    constexpr int kHp = 100;
    for (const CardInfoTable::Line* line : mCards) {
        SCOPED_TRACE(line->name);
        // A new battle for each card, so stacks, block and HP from one card can't blur the numbers
        // of the next.
        GameController battle(
            {.hero = {.NowHp = kHp, .MaxHp = kHp, .MaxSp = 3}, .monster = PropertyData{.NowHp = kHp, .MaxHp = kHp}},
            mStage);
        HeadlessBattle::UntilHeroActs(battle);
        PlayerData& hero = battle.Hero();
        const CardPtr card = HandCardData::Make(line->ID);
        hero.AddCard(card, CardCountry::InHand);
        // Cards that can't be played are passed over. One that must be played at a certain place
        // in the round gets the index set one lower: for the third card it is 2.
        const CardStatus::StatusType status = hero.CanUseCard(card).Type;
        if (status == CardStatus::StatusType::CannotPlayOut) continue;
        if (status == CardStatus::StatusType::MustPlayAt)
            hero.RuntimeProperty.RoundCardIndex = line->condition_param - 1;

        // The hints are read before the card is played, so they can be compared with the table
        // without the card's own effects.
        EXPECT_EQ(CardUtil::GetAttackTipsInfo(card), std::pair(line->default2, line->default1));
        EXPECT_EQ(CardUtil::GetBlockVal(card), line->default3);
        EXPECT_EQ(CardUtil::GetAddNumber(card), line->default4);

        battle.PlayCardFromHand(card);
        HeadlessBattle::UntilHeroActs(battle);
        EXPECT_EQ(card->UsedTimes, 1);
        // The damage is that of one hit times the number of hits: 4 and 3 would make 12.
        EXPECT_EQ(kHp - battle.Monster().NowHp(), line->default1 * line->default2);
        EXPECT_EQ(hero.BlockVal(), line->default3);

        // The other numbers stand in its text. A single stack can go without saying.
        std::vector<int> numbers = {kHp - hero.NowHp()};
        for (const PlayerPtr& fighter : battle.Players()) {
            // Stacks can be negative while the text prints the bare number, hence the absolute
            // value.
            for (const BufferPtr& buffer : fighter->bufferList) numbers.push_back(std::abs(buffer->num));
        }
        const LanguageTable::LanguageKey& text = Table<LanguageTable>().languageData.at(line->desc3);
        for (const int number : numbers) {
            if (number <= 1 || number == line->default4) continue;
            // The number must stand alone: 5 is found in "lose 5 HP" but not in "15".
            const auto printsIt = testing::ContainsRegex(fmt::format("(^|[^0-9]){}([^0-9]|$)", number));
            EXPECT_THAT(text.eng, printsIt);
            EXPECT_THAT(text.chinese, printsIt);
        }
    }
}

}  // namespace
}  // namespace dusk
