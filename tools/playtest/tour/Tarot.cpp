/*
 * Tours the tarot windows and the training room from the home screen. The main stop gives the
 * player cards and crystals first, then goes through collection, draw, award and detail in the
 * order a player would, closing the upper windows again to get back to the collection.
 */
#include "player/state/GamePlayer.h"
#include "player/state/TarotManager.h"
#include "playtest/Home.h"
#include "playtest/Tour.h"
#include "progression/windows/tarot/AwardTarotUICtrl.h"

namespace dusk {

DUSK_TOUR_STOP(Tarots) {
    EnterHome(tour);
    GamePlayer::Instance().tarotManager().AddIntoTarotCards({4002, 4014, 4020});
    // The draw below is paid in crystals, so they must be there before it.
    GamePlayer::Instance().AddCrystal(320);
    tour.Tap("BtnCheckAbility");
    tour.Visit("TarotEntranceUI");
    tour.Tap("BtnShowTarotCollectUI");
    tour.Tap("BtnDrawTarot");
    tour.Visit("TarotDrawUI");
    tour.Tap("BtnCrystalDraw");
    // Taken early, while the wheel is still on show; the visit below waits for the result.
    tour.Picture("AwardTarotUI-wheel", 2.6f);
    tour.Visit("AwardTarotUI", 3.5f);
    tour.Tap("AwardTarotUI/BtnConfirm");
    tour.Tap("TarotDrawUI/BtnClose");
    tour.UntilClosed("TarotDrawUI");
    tour.Visit("TarotUI");
    tour.Tap("BtnDetail");
    tour.Visit("TarotDetailUI");
}

DUSK_TOUR_STOP(TarotHourglasses) {
    EnterHome(tour);
    AwardTarotUICtrl::Award(AwardTarotUICtrl::AwardType::RedeemCode, 10);
    tour.Picture("AwardTarotUI-hourglasses", 6);
}

DUSK_TOUR_STOP(Training) {
    EnterHome(tour);
    tour.Tap("BtnTrainRoom");
    tour.Tap("TrainningSelectUI/109");
    tour.Visit("TrainningSelectUI");
}

}  // namespace dusk
