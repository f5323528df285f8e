#pragma once

#include "engine/scene/Node.h"

namespace dusk {

class Camera;

/// What lies under a point of the screen; false for nothing.
struct Hit {
    Ref<Node> node;
    /// Empty for an overlay canvas.
    Ref<Camera> camera;

    explicit operator bool() const { return static_cast<bool>(node); }
};

/// What a tap at this point would hit: the widget that is drawn on top there, or else the nearest collider.
Hit HitTest(Vec2 screenPoint);
/// Only the widgets on and below `root`, usually a canvas, whatever may cover them.
Hit HitTestWidgets(Vec2 screenPoint, const Node& root);
/// Only the colliders that `camera` sees, whatever may cover them.
Hit HitTestColliders(Vec2 screenPoint, const Ref<Camera>& camera);

/// The node that would hear a press, or a drag, on the `hit` one: itself or the nearest above it with a handler.
Ref<Node> PressReceiver(const Ref<Node>& hit);
Ref<Node> DragReceiver(const Ref<Node>& hit);

/// The camera through which a node is seen; empty on an overlay canvas.
Ref<Camera> CameraOf(const Node& node);
/// Where to tap a node: the middle of its collider, or else of its rectangle.
Vec2 ScreenCenterOf(const Node& node);

/// For a component that can keep the pointer from its node and all below it.
class IPointerGate {
public:
    virtual ~IPointerGate() = default;
    virtual bool AdmitsPointer() const = 0;
};

/// Marks a control whose rectangle takes taps even though its node has no graphic.
class IHitArea {
public:
    virtual ~IHitArea() = default;
};

}  // namespace dusk
