/*
 * Starts the main interface music on entry, then resumes the old windows before it opens the
 * training page.
 */
#include "framework/audio/SoundManager.h"
#include "framework/windows/BaseUI.h"
#include "player/activities/Activities.h"
#include "progression/windows/training/TrainSelectUICtroller.h"

namespace dusk {

void TrainActivity::OnEnter(const IActivity*) {
    SoundManager::Instance().PlayMainUIBGM();
    BaseUI::ResumeWindow();
    BaseUI::ShowPage<TrainSelectUICtroller>();
}

}  // namespace dusk
