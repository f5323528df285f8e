/*
 * Stages fights and takes pictures of their windows, hands and outcomes. The stops enter a battle
 * by its number, some with a lambda that sets up the player's pile, artifacts or hit points first,
 * and then drive it through the shared `tour`. Their steps are a script in strict order: a press
 * lasts until `Release`, so whatever should show under the finger is pictured between the two.
 */
#include "playtest/Battle.h"

#include "battle/rules/GameController.h"
#include "player/state/GamePlayer.h"
#include "playtest/Inspect.h"
#include "playtest/Tour.h"
#include "tables/CardTables.h"
#include "tables/TableData.h"

namespace dusk {

DUSK_TOUR_STOP(BattleBoss) {
    EnterBattle(tour, 109, [] { GamePlayer::Instance().AddArtifactRange({1, 2, 3, 5, 11, 12, 101, 102}); });
    tour.Visit("BattleDialogueUI");
    tour.Visit("BattleVsUI");
    // Ends the hero's turn twice, in rounds 1 and 2, so the pictures below belong to his third
    // turn.
    for (int round = 1; round < 3; ++round) {
        UntilHeroTurn(tour);
        tour.Tap("BtnEndOfRound");
    }
    UntilHeroTurn(tour);
    tour.Picture("BattleUI");
    tour.Press(tour.Reach("cardTips/Intent"));
    tour.Picture("BattleIntent");
    tour.Release();
    tour.Tap("BtnEnemyBuff");
    tour.Visit("BattleBuffUI");
}

// A hand as full as the rules allow, of the longest names, since each card is drawn at once.
DUSK_TOUR_STOP(HandFull) {
    EnterBattle(tour, 101, [] {
        GamePlayer& player = GamePlayer::Instance();
        player.mListCardPile() = {1003, 2410, 2314, 2108, 2112, 2519, 2406, 2213, 2218, 2116};
        player.PlayerData().draw_card = PlayerData::HandLimit;
    });
    // The versus splash has its picture in BattleBoss.
    tour.UntilWindow("BattleVsUI");
    UntilHeroTurn(tour);
    tour.Wait(1.5f);
    tour.Picture("HandFull");

    // The card left of the middle hangs its tips towards End Turn.
    const auto& hand = CurrentBattle()->Hero().cardInHand().Datas();
    const auto tipped = [](const CardPtr& card) {
        const auto* line = Table<CardInfoTable>().Find(card->ID);
        return line && !line->desc2.empty();
    };
    // Walks backwards from just left of the middle: with ten cards, `rbegin() + 5` is index 4 and
    // the search goes on down to 0, so the nearest card with tips wins.
    const auto lifted = std::find_if(hand.rbegin() + std::ssize(hand) / 2, hand.rend(), tipped);
    if (lifted == hand.rend()) throw Stuck("no card with tips left of the middle");
    const Vec2 slot = tour.Reach((*lifted)->AttachedGO);
    tour.Press(slot);
    tour.Picture("HandFullLifted");
    tour.MoveTo(slot + Vec2(0, 200));
    tour.MoveTo(slot + Vec2(0, 400));
    tour.Picture("HandFullDragged", 0.5f);
    // Back to the slot before letting go, so the card is released where it was lifted and not up
    // on the field.
    tour.MoveTo(slot);
    tour.Release();
}

DUSK_TOUR_STOP(BattleWon) {
    EnterBattle(tour, 101);
    FightOn(tour);
    tour.Picture("BattleOverWon");
    tour.Tap("BtnOnClick");
    tour.Visit("BattleWinUI", 2);
}

DUSK_TOUR_STOP(BattleLost) {
    // One hit point is left, so idling is enough to lose.
    EnterBattle(tour, 208, [] { GamePlayer::Instance().SetHP(1); });
    StandIdle(tour);
    tour.Picture("BattleOverLost");
}

DUSK_TOUR_STOP(BattleFled) {
    EnterBattle(tour, 105);
    StandIdle(tour);
    tour.Picture("BattleOverFled");
}

}  // namespace dusk
