#include "player/activities/Activities.h"

namespace dusk {

void SelectOccupationActivity::OnEnter(const IActivity*) {}

void SelectOccupationActivity::OnLeave(const IActivity&) {}

}  // namespace dusk
