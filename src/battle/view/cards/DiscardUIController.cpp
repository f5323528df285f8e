/*
 * Takes a card back out of sight in two steps, clear first and inactive later, and readies it for
 * another flight.
 */
#include "battle/view/cards/DiscardUIController.h"

namespace dusk {

void DiscardUIController::DelayHide() {
    mRoot->alpha = 0;
    mHide.Stop();
    mHide = After(this, 0.7f, [this] { SetActive(false); });
}

void DiscardUIController::Reset() {
    // A hide still waiting from the last flight would otherwise switch the back off in the middle
    // of the next one.
    mHide.Stop();
    KillTweens(GetNode());
    mRoot->alpha = 1;
    SetActive(false);
}

}  // namespace dusk
