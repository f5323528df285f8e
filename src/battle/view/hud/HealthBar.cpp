/*
 * Draws HP as a share of the maximum on two images, the second of which follows a change late.
 */
#include "battle/view/hud/HealthBar.h"

#include "engine/scene/Attributes.h"

namespace dusk {

DUSK_COMPONENT(HealthBar);

void HealthBar::Load(Attributes& attributes) {
    attributes.Require("fill", mFill);
    attributes.Require("trail", mTrail);
}

void HealthBar::Reset(int now, int most) {
    mNow = now;
    mMost = most;
    mFill->SetFillAmount(Share());
    mTrail->SetFillAmount(Share());
}

void HealthBar::SetNow(int now) {
    mNow = now;
    Slide();
}

void HealthBar::SetMost(int most) {
    mMost = most;
    Slide();
}

void HealthBar::Slide() {
    // Stopping both slides makes a new hit restart the trail's wait, so quick hits add up to one
    // lost strip.
    KillTweens(mFill);
    KillTweens(mTrail);
    mFill->FillTo(Share(), 0.12f);
    mTrail->FillTo(Share(), 0.4f).SetDelay(0.45f);
}

}  // namespace dusk
