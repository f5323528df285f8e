/*
 * Shows cards in the hand and in the piles during a battle. The first stop lifts, drags and plays
 * a card and then opens both piles; the second deals a prepared hand with tarots in it. The pile
 * stop depends on the play before it, which gives the discard pile something to show.
 */
#include "battle/rules/GameController.h"
#include "player/state/GamePlayer.h"
#include "player/state/TarotManager.h"
#include "playtest/Battle.h"
#include "playtest/Tour.h"

namespace dusk {

DUSK_TOUR_STOP(Hand) {
    EnterBattle(tour, 101);
    UntilHeroTurn(tour);
    tour.Picture("Hand", 1.5f);

    // Index 2 is the third card, so the opening hand must hold at least three.
    tour.Press(tour.Reach(CurrentBattle()->Hero().cardInHand()[2]->AttachedGO));
    tour.Picture("HandLifted");
    tour.MoveTo(tour.Machine().ScreenSize() * Vec2(0.6f, 0.6f));
    tour.Picture("HandDragged", 0.3f);
    tour.Release();
    tour.Picture("CardPlayed", 0.45f);

    // The piles are opened once the turn is the hero's again, after the played card has run its
    // course.
    UntilHeroTurn(tour);
    tour.Tap("BtnMyPile");
    tour.Visit("BattleCardPileUI");
    tour.HoldCard("BattleCardPileUIHeld");
    tour.Tap("BattleCardPileUI/BtnConfirm");
    tour.Tap("BtnMyDiscardPile");
    tour.Picture("BattleDiscardPile");
}

// A hand of five that holds owned tarots, the Ace of Swords among them, which print no cost.
DUSK_TOUR_STOP(HandTarot) {
    EnterBattle(tour, 101, [] {
        GamePlayer& player = GamePlayer::Instance();
        player.tarotManager().AddIntoTarotCards({4023, 5022});
        player.mListCardPile() = {4023, 5022, 1003, 2410, 2314};
        player.PlayerData().draw_card = 5;
    });
    tour.UntilWindow("BattleVsUI");
    UntilHeroTurn(tour);
    tour.Picture("HandTarot", 1.5f);
}

}  // namespace dusk
