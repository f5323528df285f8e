/*
 * Turns pointer and collider events into calls on listeners. The long press trigger is the one
 * that keeps time: a press starts the clock, Update watches it until one of two limits is passed,
 * and a lift or exit stops it. A press that has passed a limit no longer counts as a click.
 */
#include "framework/widgets/Triggers.h"

#include "engine/core/FrameLoop.h"
#include "engine/scene/Attributes.h"

namespace dusk {

DUSK_COMPONENT(ButtonTrigger);
DUSK_COMPONENT(LongPressOrClickEventTrigger);
DUSK_COMPONENT(HasClick);
DUSK_COMPONENT(OnDragTrigger);
DUSK_COMPONENT(PassTrigger);

void LongPressOrClickEventTrigger::Load(Attributes& attributes) { attributes("durationThreshold", durationThreshold); }

void LongPressOrClickEventTrigger::SetCustomPress(float duration, Delegate<> action) {
    mCustomDuration = duration;
    mCustomAction = std::move(action);
}

void LongPressOrClickEventTrigger::Update() {
    if (!mIsPointerDown || mLongPressTriggered) return;
    const double held = Time::Now() - mTimePressStarted;
    // With a threshold of 1 and a custom press of 0.5, a hold of 0.6 runs the custom action and
    // uses up the press, so onLongPress stays silent.
    if (held > durationThreshold) {
        mLongPressTriggered = true;
        onLongPress();
    } else if (held > mCustomDuration) {
        mLongPressTriggered = true;
        mCustomAction();
    }
}

void LongPressOrClickEventTrigger::OnPointerDown(const PointerEvent&) {
    mTimePressStarted = Time::Now();
    mIsPointerDown = true;
    mLongPressTriggered = false;
    onMouseDown();
}

void LongPressOrClickEventTrigger::OnPointerUp(const PointerEvent&) {
    mIsPointerDown = false;
    onMouseUp();
}

void LongPressOrClickEventTrigger::OnPointerClick(const PointerEvent&) {
    if (!mLongPressTriggered) onClick();
}

void PassTrigger::Load(Attributes& attributes) { attributes("targetTag", TargetTag); }

void PassTrigger::OnTriggerEnter2D(BoxCollider2D& other) {
    if (other.GetNode()->Tag() == TargetTag) onMatch();
}

}  // namespace dusk
