#pragma once

#include "engine/core/Delegate.h"
#include "engine/input/BoxCollider2D.h"
#include "engine/input/PointerEvent.h"

namespace dusk {

/// Tells its listeners of each click on its node's graphic or collider.
class ButtonTrigger : public Component, public IPointerHandler {
public:
    /// Adding the same object's same method again changes nothing.
    void AddListener(Delegate<const PointerEvent&> listener) { mClickListeners += std::move(listener); }
    void OnPointerClick(const PointerEvent& event) override { mClickListeners(event); }

private:
    Event<const PointerEvent&> mClickListeners;
};

/// Tells of presses and releases. A press counts as spent once it has outlasted the custom press, which by default is
/// 0 seconds: so `onClick` and `onLongPress` fire only after `SetCustomPress`. Attribute: `durationThreshold`.
class LongPressOrClickEventTrigger : public Component, public IPointerHandler {
public:
    void SetCustomPress(float duration, Delegate<> action);

    void Load(Attributes& attributes) override;
    void Update() override;
    void OnPointerDown(const PointerEvent&) override;
    void OnPointerUp(const PointerEvent&) override;
    void OnPointerExit(const PointerEvent&) override { mIsPointerDown = false; }
    void OnPointerClick(const PointerEvent&) override;

    /// The seconds that make a long press.
    float durationThreshold = 1;
    Event<> onLongPress;
    Event<> onClick;
    Event<> onMouseUp;
    Event<> onMouseDown;

private:
    bool mIsPointerDown = false;
    bool mLongPressTriggered = false;
    double mTimePressStarted = 0;
    float mCustomDuration = 0;
    Delegate<> mCustomAction;
};

/// Knows whether its node is being held down.
class HasClick : public Component, public IPointerHandler {
public:
    bool IsClicked() const { return mIsClicked; }
    void OnPointerDown(const PointerEvent&) override { mIsClicked = true; }
    void OnPointerUp(const PointerEvent&) override { mIsClicked = false; }

private:
    bool mIsClicked = false;
};

class OnDragTrigger : public Component, public IDragHandler {
public:
    void OnDrag(const PointerEvent& event) override { onDrag(event); }

    Delegate<const PointerEvent&> onDrag;
};

/// Beside a trigger collider, tells when a collider with a certain tag enters. Attribute: `targetTag`.
class PassTrigger : public Component, public ITriggerHandler {
public:
    void Load(Attributes& attributes) override;
    void OnTriggerEnter2D(BoxCollider2D& other) override;

    std::string TargetTag;
    Delegate<> onMatch;
};

}  // namespace dusk
