#include "player/activities/Activities.h"
#include "player/state/GamePlayer.h"

namespace dusk {

void GamePassActivity::OnEnter(const IActivity*) { GamePlayer::Instance().IsRunPassed = true; }

void GamePassActivity::OnLeave(const IActivity&) {}

}  // namespace dusk
