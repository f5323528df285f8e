/*
 * Marks the run as passed on entry, before the ending page opens, and closes that page on leaving.
 */
#include "player/activities/Activities.h"
#include "player/state/GamePlayer.h"
#include "progression/windows/ending/GamePassUICtrl.h"

namespace dusk {

void GamePassActivity::OnEnter(const IActivity*) {
    GamePlayer::Instance().IsRunPassed = true;
    BaseUI::ShowPage<GamePassUICtrl>();
}

void GamePassActivity::OnLeave(const IActivity&) { BaseUI::ClosePage<GamePassUICtrl>(); }

}  // namespace dusk
