/*
 * Moves the image a share of the remaining way on each update, towards the lifted place or back to
 * the slot.
 */
#include "battle/view/cards/CanBeDetached.h"

#include "battle/view/cards/CardUIController.h"
#include "engine/core/FrameLoop.h"

namespace dusk {

void CanBeDetached::SetDetached(bool detached) {
    if (std::exchange(mDetached, detached) == detached) return;
    if (!detached) return Return();
    // Target and rate are reset on each lift, so a caller's own values must be set afterwards.
    DetachedPosition = GetNode()->Position();
    detachTime = 20;
    Follow();
}

void CanBeDetached::Follow() {
    const float k = Clamp01(detachTime * Time::Delta());
    mHandle->SetPosition(Lerp(mHandle->Position(), DetachedPosition, k));
    // Cancels the slot's tilt, so the image turns upright.
    mHandle->SetRotation(Lerp(mHandle->Rotation(), -GetNode()->WorldRotation(), k));
    mHandle->SetScale(Lerp(mHandle->Scale(), Vec2(DetachedScale), k));
    GetComponent<CardUIController>()->HighCardDepth();
}

void CanBeDetached::Return() {
    // `IsInstant` serves one return only. Otherwise, at rate 10 and 0.02 s a frame, k is 0.2.
    const float k = std::exchange(IsInstant, false) ? 1 : Clamp01(attachTime * Time::Delta());
    mHandle->SetLocalPosition(Lerp(mHandle->LocalPosition(), Vec2(0), k));
    mHandle->SetRotation(0);
    mHandle->SetScale(Lerp(mHandle->Scale(), Vec2(1), k));
    GetComponent<CardUIController>()->RecoverCardDepth();
}

}  // namespace dusk
