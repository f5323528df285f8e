#include "playtest/policy/BattlePolicy.h"

#include <span>

#include "battle/rules/BattleSettings.h"
#include "battle/rules/CardUtil.h"
#include "playtest/policy/Appraisal.h"
#include "tables/TableData.h"

namespace dusk {

namespace {

/// Free cards that come back could be played for ever.
constexpr int kMostPlays = 30;

/// The damage that block gained now will meet: the monster's intent or, when it has acted, that of its next round.
float Threat(const GameController& battle) {
    PlayerData& monster = battle.Monster();
    std::vector<CardPtr> intent = monster.CardUnused().Datas();
    const auto* line = Table<MonsterTable>().GetLine(battle.MonsterID());
    if (const auto acts = Table<MonsterActSeqTable>().GetActSeq(line ? line->ListID : 0);
        battle.PlayerLeft() == 1 && !acts.empty()) {
        for (const int id : acts[BattleSettings::Instance().currentRound % acts.size()]->cards) {
            const CardPtr& card = intent.emplace_back(HandCardData::Make(id));
            card->Owner = &monster;
            card->Target = &battle.Hero();
        }
    }
    int threat = 0;
    for (const CardPtr& card : intent) {
        const auto [hits, harm] = CardUtil::GetAttackTipsInfo(card);
        threat += hits * harm;
    }
    return static_cast<float>(threat);
}

/// Searches the sets of playable cards for the best that the hero can pay for.
class Planner {
public:
    Planner(const GameController& battle, const std::vector<CardPtr>& playable)
        : mHero(battle.Hero()),
          mUnblocked(std::max(0.0f, Threat(battle) - static_cast<float>(mHero.BlockVal()))),
          mToKill(static_cast<float>(battle.Monster().NowHp() + battle.Monster().BlockVal())) {
        const Appraisal appraisal(mHero);
        for (const CardPtr& card : playable | std::views::take(PlayerData::HandLimit)) {
            const int cost = CardUtil::GetCostSP(card, true);
            mOptions.push_back({card, cost < 0 ? mHero.NowSp() : cost, appraisal.OfCard(card)});
        }
        std::ranges::stable_sort(mOptions, std::greater(), Urgency);
    }

    CardPtr FirstCard() {
        Search(mOptions, {}, mHero.NowSp(), nullptr);
        return mBest ? mBest->card : nullptr;
    }

private:
    struct Option {
        CardPtr card;
        int cost;
        Gains gains;
    };

    /// Energy first, then what makes other cards better, then block, then blows.
    static float Urgency(const Option& option) {
        const bool hasItsMoment = option.card->Info()->condition > 1;
        return (hasItsMoment ? 1000 : 0) + option.gains.energy * 100 + std::max(0.0f, option.gains.other) +
               (option.gains.block > 0 ? 1 : 0) - (option.cost == 0 && option.gains.damage > 0 ? 1 : 0);
    }

    void Search(std::span<const Option> rest, const Gains& sum, int sp, const Option* first) {
        if (const float score = Score(sum); first && score > mBestScore) {
            mBestScore = score;
            mBest = first;
        }
        for (std::size_t i = 0; i < rest.size(); ++i) {
            const auto& [card, cost, gains] = rest[i];
            if (cost > sp) continue;
            // A little for each card, so that spare energy clears out curses that can be played.
            const Gains more{sum.damage + gains.damage, sum.block + gains.block, 0, sum.other + gains.other + 0.05f};
            Search(rest.subspan(i + 1), more, sp - cost + static_cast<int>(gains.energy), first ? first : &rest[i]);
        }
    }

    float Score(const Gains& sum) const {
        if (sum.damage >= mToKill) return 500 + std::min(sum.other, 5.0f);
        const float stopped = std::min(sum.block, mUnblocked);
        const bool dies = mUnblocked - stopped >= static_cast<float>(mHero.NowHp());
        const float spare = (sum.block - stopped) * (mHero.ClearBlockFlag() ? 0.05f : 0.8f);
        return sum.damage + stopped * 1.5f + spare + sum.other - (dies ? 200 : 0);
    }

    const PlayerData& mHero;
    const float mUnblocked, mToKill;
    std::vector<Option> mOptions;
    const Option* mBest = nullptr;
    float mBestScore = Score({});
};

}  // namespace

CardPtr ChooseCard(GameController& battle, bool greedy, std::mt19937& random) {
    const PlayerData& hero = battle.Hero();
    std::vector<CardPtr> playable = hero.cardInHand().Datas();
    std::erase_if(playable, [&hero](const CardPtr& card) { return !hero.CanUseCard(card).CanPlay(); });
    if (playable.empty() || hero.RuntimeProperty.RoundCardIndex >= kMostPlays) return nullptr;
    return greedy ? Planner(battle, playable).FirstCard() : playable[random() % playable.size()];
}

int CardWorth(int cardID) {
    const CardPtr card = HandCardData::Make(cardID);
    if (!card->Info()) return 0;
    const float gains = Appraisal().OfCard(card).Total();
    if (card->Type() > CardType::God) return static_cast<int>(std::min(gains, 0.0f)) - 10;
    // A card costs its place in the hand as well as its energy.
    const int cost = CardUtil::GetCostSP(card, false);
    return static_cast<int>(std::lround(gains * 3.4f / (1 + static_cast<float>(cost < 0 ? 3 : cost))));
}

}  // namespace dusk
