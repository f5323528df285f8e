#include "player/activities/Activities.h"

namespace dusk {

void BattleActivity::OnEnter(const IActivity*) {}

void BattleActivity::OnLeave(const IActivity&) {}

}  // namespace dusk
