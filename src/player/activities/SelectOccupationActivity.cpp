/*
 * Opens the occupation page on entry, passing it the player's IsShowSelectOccupation answer, and
 * closes that page again on leaving.
 */
#include "player/activities/Activities.h"
#include "player/state/GamePlayer.h"
#include "progression/windows/start/SelectOccupationUICtrl.h"

namespace dusk {

void SelectOccupationActivity::OnEnter(const IActivity*) {
    BaseUI::ShowPage<SelectOccupationUICtrl>(GamePlayer::Instance().IsShowSelectOccupation());
}

void SelectOccupationActivity::OnLeave(const IActivity&) { BaseUI::ClosePage<SelectOccupationUICtrl>(); }

}  // namespace dusk
