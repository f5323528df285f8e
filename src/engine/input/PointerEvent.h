#pragma once

#include "engine/platform/InputEvent.h"
#include "engine/scene/Node.h"

namespace dusk {

class Camera;

/// What the pointer did. Positions are screen pixels from the lower left corner.
struct PointerEvent {
    Vec2 position{0};
    /// Since the last drag notice, or since the press for the first.
    Vec2 delta{0};
    Vec2 pressPosition{0};
    /// Wheel notches; y is positive away from the player.
    Vec2 scroll{0};
    /// The topmost node under the pointer, if any.
    Ref<Node> hit;
    /// The camera through which the pressed node is seen; empty for an overlay canvas.
    Ref<Camera> camera;
    bool dragging = false;

    Vec2 WorldPosition() const;
    /// The pointer in a node's own space.
    Vec2 LocalPosition(const Node& node) const { return node.ToLocal(WorldPosition()); }
};

/// For a component that hears taps. A press goes to the nearest node, from the hit one upwards, that has an enabled
/// handler; all of that node's handlers hear it, in the order they were added.
class IPointerHandler {
public:
    virtual ~IPointerHandler() = default;
    /// These two concern the node and all below it.
    virtual void OnPointerEnter(const PointerEvent&) {}
    virtual void OnPointerExit(const PointerEvent&) {}
    virtual void OnPointerDown(const PointerEvent&) {}
    /// Goes to whoever got the press, wherever the pointer is; also when another node's drag takes the press over.
    /// A handler that is no longer active and enabled by then hears nothing, so it must let go in OnDisable.
    virtual void OnPointerUp(const PointerEvent&) {}
    /// After the release, if that was over the pressed node.
    virtual void OnPointerClick(const PointerEvent&) {}
};

/// For a component that hears drags and the wheel. The node is found as for a press, but on its own.
class IDragHandler {
public:
    virtual ~IDragHandler() = default;
    /// At the press, which may never become a drag.
    virtual void OnPotentialDrag(const PointerEvent&) {}
    virtual void OnBeginDrag(const PointerEvent&) {}
    virtual void OnDrag(const PointerEvent&) {}
    virtual void OnEndDrag(const PointerEvent&) {}
    virtual void OnScroll(const PointerEvent&) {}
};

/// For a component that takes the keyboard with `Input::SetFocus`.
class IKeyboardHandler {
public:
    virtual ~IKeyboardHandler() = default;
    /// A `Text`, `Composition` or `Key` event.
    virtual void OnKeyboard(const InputEvent& event) = 0;
    virtual void OnFocusLost() = 0;
};

}  // namespace dusk
