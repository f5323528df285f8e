#include "playtest/policy/BattlePolicy.h"

#include "battle/rules/CardUtil.h"
#include "battle/rules/actions/Action.h"
#include "tables/TableData.h"

namespace dusk {

namespace {

/// Free cards can come back to the hand for ever.
constexpr int kMostPlaysInATurn = 30;

/// What a card does, in points of damage.
struct Worth {
    float damage = 0;
    float block = 0;
    /// What is best had before the turn's attacks: buffers, cards and energy.
    float setUp = 0;
    int hpCost = 0;
};

/// Counts the rows that no face number covers.
void AddRow(Worth& worth, const ApplyData& row) {
    using Id = CardActionEnum;
    switch (row.id()) {
        case Id::AddSelfBuffer:
        case Id::AddEnemyBuffer: worth.setUp += 2.5f + std::min(std::abs(row.param2), 8); break;
        case Id::DrawCard: worth.setUp += 2.5f * row.param1; break;
        case Id::GetSp: worth.setUp += 5.f * row.param2; break;
        case Id::Heal: worth.setUp += row.param1 == 1 ? row.param2 : 6; break;
        case Id::LoseHp:
            (row.param3 == 2 ? worth.damage += 5 : worth.hpCost += row.param1 == 1 ? row.param2 : 5);
            break;
        case Id::DiscardHandCard:
        case Id::ExileHandCard:
        case Id::UseSkill:
        case Id::WaitSeconds: break;
        default: {
            const ActionPtr action = GetAction(row.id(), nullptr);
            if (!dynamic_cast<IAttackParam*>(action.get()) && !dynamic_cast<IBlockParam*>(action.get()))
                worth.setUp += 4;
        }
    }
}

Worth WorthOf(const CardPtr& card) {
    Worth worth;
    for (const ApplyData& row : card->GetFunctionsByType(FunctionType::OnPlay)) AddRow(worth, row);
    if (card->Type() == CardType::God) worth.setUp += 10;
    const auto [hits, harm] = CardUtil::GetAttackTipsInfo(card);
    worth.damage += static_cast<float>(hits * harm);
    worth.block = static_cast<float>(CardUtil::GetBlockVal(card));
    return worth;
}

int IncomingDamage(const PlayerData& monster) {
    int damage = 0;
    for (const CardPtr& card : monster.CardsIn({CardCountry::Unused, CardCountry::InHand})) {
        const auto [hits, harm] = CardUtil::GetAttackTipsInfo(card);
        damage += hits * harm;
    }
    return damage;
}

/// Tries every set of cards that the energy pays for, and gives the card of the best set that should go first.
CardPtr ChooseGreedily(const GameController& battle, std::vector<CardPtr> playable) {
    const PlayerData& hero = battle.Hero();
    const PlayerData& monster = battle.Monster();
    const auto threat = static_cast<float>(std::max(0, IncomingDamage(monster) - hero.BlockVal()));
    const float spareBlock = hero.ClearBlockFlag() ? 0.05f : 0.7f;
    playable.resize(std::min<std::size_t>(playable.size(), PlayerData::HandLimit));
    std::vector<Worth> worths;
    std::vector<int> costs;
    for (const CardPtr& card : playable) {
        const int cost = CardUtil::GetCostSP(card, true);
        costs.push_back(cost < 0 ? hero.NowSp() : cost);
        worths.push_back(WorthOf(card));
    }

    float bestScore = 0;
    unsigned bestSet = 0;
    for (unsigned set = 1; set < 1u << playable.size(); ++set) {
        Worth sum;
        int cost = 0;
        for (std::size_t i = 0; i < playable.size(); ++i) {
            if (!(set >> i & 1)) continue;
            cost += costs[i];
            sum = {sum.damage + worths[i].damage, sum.block + worths[i].block, sum.setUp + worths[i].setUp,
                   sum.hpCost + worths[i].hpCost};
        }
        if (cost > hero.NowSp() || sum.hpCost >= hero.NowHp()) continue;
        const float taken = std::max(0.f, threat - sum.block) + static_cast<float>(sum.hpCost);
        float score = sum.damage + sum.setUp + 1.4f * (threat - taken) + spareBlock * std::max(0.f, sum.block - threat);
        if (sum.damage >= static_cast<float>(monster.NowHp() + monster.BlockVal())) {
            score = 1000 - static_cast<float>(sum.hpCost + cost);
        } else if (taken < static_cast<float>(hero.NowHp())) {
            score += threat >= static_cast<float>(hero.NowHp()) ? 200 : 0;
        }
        if (score > bestScore) std::tie(bestScore, bestSet) = std::pair(score, set);
    }

    CardPtr first;
    float urgency = -1;
    for (std::size_t i = 0; i < playable.size(); ++i) {
        const float own = worths[i].setUp + (worths[i].block > 0 ? 1.f : 0.f);
        if ((bestSet >> i & 1) && own > urgency) std::tie(first, urgency) = std::pair(playable[i], own);
    }
    return first;
}

}  // namespace

CardPtr ChooseCard(GameController& battle, bool greedy, std::mt19937& dice) {
    const PlayerData& hero = battle.Hero();
    std::vector<CardPtr> playable = hero.cardInHand().Datas();
    std::erase_if(playable, [&hero](const CardPtr& card) { return !hero.CanUseCard(card).CanPlay(); });
    if (playable.empty() || hero.RuntimeProperty.RoundCardIndex >= kMostPlaysInATurn) return nullptr;
    if (greedy) return ChooseGreedily(battle, std::move(playable));
    return dice() % 10 == 0 ? nullptr : playable[dice() % playable.size()];
}

int CardWorth(int cardID) {
    const CardPtr card = HandCardData::Make(cardID);
    const auto* line = card->Info();
    if (!line || line->type > CardType::God) return -10;
    const Worth rows = WorthOf(card);
    const int printed = line->default1 * std::max(1, line->default2) + line->default3;
    const int cost = CardUtil::GetCostSP(card, false);
    const float gain = static_cast<float>(printed - rows.hpCost) + rows.damage + rows.setUp;
    return static_cast<int>(2 * gain / static_cast<float>(1 + (cost < 0 ? 1 : cost))) + 2 * line->rarity;
}

}  // namespace dusk
