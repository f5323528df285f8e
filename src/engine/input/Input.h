#pragma once

#include <vector>

#include "engine/input/HitTest.h"
#include "engine/input/PointerEvent.h"

namespace dusk {

enum class TouchPhase { Began, Moved, Stationary, Ended };

struct Touch {
    Vec2 position{0};
    TouchPhase phase = TouchPhase::Began;
};

/// Turns the platform's events into the pointer's state for the frame and into notices: `Service<Input>()`.
/// It joins the frame loop when it is first used, which any canvas or collider sees to.
class Input : public Object {
public:
    /// How far a press moves before it is a drag, in pixels of a screen 1080 high.
    static constexpr float kDragThreshold = 10;

    Input();

    /// Screen pixels from the lower left corner.
    Vec2 Position() const { return mEvent.position; }
    bool IsHeld() const { return mHeld; }
    /// In this frame.
    bool WasPressed() const { return mWasPressed; }
    bool WasReleased() const { return mWasReleased; }
    /// The finger on the screen, or just lifted from it. A mouse is no touch.
    const std::vector<Touch>& Touches() const { return mTouches; }

    /// Gives the keyboard to a component that is an `IKeyboardHandler`, or to nobody. A press elsewhere takes it away.
    void SetFocus(const Ref<Component>& handler);
    bool HasFocus(const Component& handler) const { return mFocus.Get() == &handler; }

private:
    void Run();
    void Press(const Hit& hit);
    void Drag();
    void Release();
    void Hover(const Ref<Node>& node);
    void TrackTouch(const InputEvent& event);

    PointerEvent mEvent;
    Vec2 mLastDragPosition{0};
    Ref<Node> mPressed;
    Ref<Node> mDragged;
    /// The node under the pointer and its ancestors, innermost first.
    std::vector<Ref<Node>> mHovered;
    Ref<Component> mFocus;
    std::vector<Touch> mTouches;
    bool mHeld = false;
    bool mWasPressed = false;
    bool mWasReleased = false;
};

}  // namespace dusk
