/*
 * Answers the reward windows that follow a battle or an event. Cards, artifacts and tarots share
 * ChooseReward, which takes two moves per reward: one selects an offer, the next confirms it. The
 * greedy player ranks offers by a worth function, and the others pick at random.
 */
#include "player/state/GamePlayer.h"
#include "playtest/policy/BattlePolicy.h"
#include "playtest/runs/Bot.h"
#include "progression/windows/rewards/RewardItem.h"
#include "tables/Extend/ArtifactTable.Extend.h"
#include "tables/TableData.h"

namespace dusk {

namespace {

using Worth = int (*)(int id);

int ArtifactWorth(int id) {
    const ArtifactTable::Line* artifact = Table<ArtifactTable>().GetLineByID(id);
    return artifact ? artifact->Level : 0;
}

/// Picks an offer, and takes it with the next move.
bool ChooseReward(Bot& bot, const std::string& window, Worth worth) {
    const Ref<Node> row = FindNode(window + "/Grids");
    if (!row || row->ChildCount() == 0) return false;
    std::vector<Ref<RewardItem>> offers = row->GetComponentsInChildren<RewardItem>();
    std::erase_if(offers, [](const auto& offer) { return !offer->CanPick(); });
    // A selected offer means an earlier move has chosen, so only the confirmation is left.
    if (std::ranges::any_of(offers, [](const auto& offer) { return offer->IsOn(); }))
        return bot.TryTap(window + "/OKBtn_Award");
    if (offers.empty()) return bot.TryTap(window + "/AbandonBtn_Award") || bot.TryTap(window + "/OKBtn_Award");

    // The maximum returns the first of equals, so shuffling beforehand lets chance settle ties.
    std::ranges::shuffle(offers, bot.Choices());
    const auto best = std::ranges::max(offers, {}, [worth](const auto& offer) { return worth(offer->cardID()); });
    // The larger the deck, the better a card must be to earn its place.
    const int deck = GamePlayer::Instance().CardPileCount.Value();
    // With 20 cards in the deck, an offer worth less than 26 is declined; below 16 cards none is.
    // Artifacts are exempt, as their worth is on another scale.
    const bool isDeadWeight = worth == CardWorth && deck >= 16 && worth(best->cardID()) < deck + 6;
    // If the reward cannot be abandoned, an offer is taken after all.
    if ((bot.IsGreedy() ? isDeadWeight : bot.Chance(15)) && bot.TryTap(window + "/AbandonBtn_Award")) return true;
    return bot.TryTap((bot.IsGreedy() ? best : offers.front())->GetNode());
}

}  // namespace

DUSK_BOT_MOVE(AwardCardPage) { return ChooseReward(bot, "AwardCardPage", CardWorth); }
DUSK_BOT_MOVE(AwardArtifactPage) { return ChooseReward(bot, "AwardArtifactPage", ArtifactWorth); }
DUSK_BOT_MOVE(AwardPropertyPage) { return bot.TryTap("AwardPropertyPage/OKBtn"); }
DUSK_BOT_MOVE(RandomChange) { return bot.TryTap("RandomChange/CloseButton"); }

DUSK_BOT_MOVE(AwardTarotPage) {
    if (!bot.IsGreedy() && bot.Chance(10) && bot.TryTap("RandomBtn")) return true;
    return ChooseReward(bot, "AwardTarotPage", CardWorth);
}

}  // namespace dusk
