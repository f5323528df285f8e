#include "framework/windows/BaseUI.h"
#include "player/activities/Activities.h"

namespace dusk {

void TrainActivity::OnEnter(const IActivity*) { BaseUI::ResumeWindow(); }

}  // namespace dusk
