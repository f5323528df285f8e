/*
 * Finds what lies under a screen point by walking the scenes as drawing does, with a DrawState
 * handed down from parent to child. Widgets in a canvas compete by rank, and colliders are tried
 * only when no widget was hit. Receiver then climbs from the hit node to the one whose component
 * handles the press or drag. CameraOf and ScreenCenterOf go the other way, from a node to the
 * screen.
 */
#include "engine/input/HitTest.h"

#include <optional>
#include <tuple>

#include "engine/core/Services.h"
#include "engine/input/BoxCollider2D.h"
#include "engine/input/PointerEvent.h"
#include "engine/render/Camera.h"
#include "engine/render/Graphic.h"
#include "engine/scene/Scenes.h"

namespace dusk {
namespace {

/// Applies a node's canvas, group and mask as drawing does. False if the node is not shown.
bool Enter(const Node& node, DrawState& state) {
    for (const auto& component : node.ComponentList()) {
        if (auto* drawable = component->AsDrawable()) {
            drawable->IsEnabled() ? drawable->Apply(state) : drawable->ApplyDisabled(state);
        }
    }
    return node.IsActiveInHierarchy() && !state.hidden;
}

/// Whether every gate on the node and above it is open. Costly, so it is asked only of nodes under the pointer.
bool IsAdmitted(const Node& node) {
    for (const auto& component : node.ComponentList()) {
        const auto* gate = dynamic_cast<IPointerGate*>(component.get());
        if (gate && !gate->AdmitsPointer()) return false;
    }
    return !node.Parent() || IsAdmitted(*node.Parent());
}

// Recurses to the root first, so that each node adds to the state its ancestors left. Enter stands
// before `above` so that it runs even below a node that is not shown: CameraOf ignores the result
// but needs the whole state.
bool EnterFromTop(const Ref<Node>& node, DrawState& state) {
    if (!node) return true;
    const bool above = EnterFromTop(node->Parent(), state);
    return Enter(*node, state) && above;
}

bool TakesTaps(const Node& node) {
    bool hasGraphic = false, hasArea = false;
    for (const auto& component : node.ComponentList()) {
        if (const auto* graphic = dynamic_cast<Graphic*>(component.get())) {
            if (graphic->IsEnabled() && graphic->raycastTarget) return true;
            hasGraphic = true;
        }
        hasArea |= component->IsEnabled() && dynamic_cast<IHitArea*>(component.get());
    }
    // A graphic that takes no taps, even a disabled one, overrules a hit area on the same node.
    return hasArea && !hasGraphic;
}

Ref<Camera> Handle(const Camera* camera) { return camera ? camera->GetComponent<Camera>() : nullptr; }

/// Finds the widget that is drawn last among those under a point.
class WidgetSearch {
public:
    explicit WidgetSearch(Vec2 screenPoint) : mScreenPoint(screenPoint) {}

    // The state comes by value, so what one child applies does not reach its siblings.
    void Visit(const Node& node, DrawState state) {
        if (!node.IsActiveSelf() || !Enter(node, state)) return;
        const Camera* camera = state.camera;
        // Compared from left to right: no camera beats any camera, then an overlay camera beats a
        // plain one, then the greater depth wins, then the greater order. An overlay camera of
        // depth 0 thus beats a plain one of depth 5. On a tie, `>=` prefers the node visited
        // later.
        const Rank rank{!camera, camera && camera->overlay, camera ? camera->depth : 0, state.order};
        if (state.inCanvas && (!hit || rank >= mRank) && Contains(node, state) && TakesTaps(node) && IsAdmitted(node)) {
            hit = {const_cast<Node*>(&node), Handle(camera)};
            mRank = rank;
        }
        for (const auto& child : node.ChildList()) Visit(*child, state);
    }

    Hit hit;

private:
    using Rank = std::tuple<bool, bool, float, int>;

    bool Contains(const Node& node, const DrawState& state) {
        if (node.LocalRect().IsEmpty() || node.World().Determinant() == 0) return false;
        const Vec2 world = WorldPoint(state.camera);
        return node.LocalRect().Contains(node.ToLocal(world)) && (!state.clip || state.clip->Contains(world));
    }

    /// The point in the world of `camera`. Nothing moves during a search, and most nodes share the camera of the last.
    Vec2 WorldPoint(const Camera* camera) {
        // The test of mWorld matters when the first canvas has no camera: its null equals the
        // initial mWorldCamera although no point has been worked out yet.
        if (!mWorld || mWorldCamera != camera) mWorld = Camera::ScreenToWorld(camera, mScreenPoint);
        mWorldCamera = camera;
        return *mWorld;
    }

    Vec2 mScreenPoint;
    Rank mRank;
    const Camera* mWorldCamera = nullptr;
    std::optional<Vec2> mWorld;
};

template <class Handler>
Ref<Node> Receiver(Ref<Node> node) {
    const auto handles = [](const auto& component) {
        return component->IsActiveAndEnabled() && dynamic_cast<Handler*>(component.get());
    };
    while (node && std::ranges::none_of(node->ComponentList(), handles)) node = node->Parent();
    return node;
}

}  // namespace

Hit HitTest(Vec2 screenPoint) {
    WidgetSearch search(screenPoint);
    // In the order of drawing, where the kept scene comes last.
    const auto& scenes = Service<Scenes>().All();
    // With three scenes the indices run 1, 2, 0. With none the body is not entered, so nothing is
    // divided by zero.
    for (std::size_t i = 1; i <= scenes.size(); ++i) search.Visit(*scenes[i % scenes.size()], {});
    if (search.hit) return search.hit;
    const std::vector<Ref<Camera>> cameras = Camera::All();
    for (const Ref<Camera>& camera : cameras | std::views::reverse) {
        if (Hit hit = HitTestColliders(screenPoint, camera)) return hit;
    }
    return {};
}

Hit HitTestWidgets(Vec2 screenPoint, const Node& root) {
    WidgetSearch search(screenPoint);
    DrawState state;
    // The canvas, camera and clip may come from above `root`, so they are gathered first. If an
    // ancestor is not shown, nothing is hit.
    if (EnterFromTop(root.Parent(), state)) search.Visit(root, state);
    return search.hit;
}

Hit HitTestColliders(Vec2 screenPoint, const Ref<Camera>& camera) {
    Hit hit;
    if (!camera) return hit;
    const Vec2 world = camera->ScreenToWorld(screenPoint);
    for (const Ref<BoxCollider2D>& collider : BoxCollider2D::All()) {
        Node* node = collider->GetNode();
        if (!camera->Sees(*node) || !collider->Contains(world)) continue;
        // The smaller depth is nearer. Of the depths 2, 1 and 1 the last is kept, since a tie goes
        // to the collider enabled later.
        if (!hit || node->WorldDepth() <= hit.node->WorldDepth()) hit = {node, camera};
    }
    return hit;
}

Ref<Node> PressReceiver(const Ref<Node>& hit) { return Receiver<IPointerHandler>(hit); }
Ref<Node> DragReceiver(const Ref<Node>& hit) { return Receiver<IDragHandler>(hit); }

Ref<Camera> CameraOf(const Node& node) {
    DrawState state;
    EnterFromTop(node.Parent(), state);
    Enter(node, state);
    // In a canvas this answer is final, even when empty. Elsewhere the last camera in the list
    // that sees the node is taken.
    if (state.inCanvas) return Handle(state.camera);
    const std::vector<Ref<Camera>> cameras = Camera::All();
    for (const Ref<Camera>& camera : cameras | std::views::reverse) {
        if (camera->Sees(node)) return camera;
    }
    return nullptr;
}

Vec2 ScreenCenterOf(const Node& node) {
    const auto collider = node.GetComponent<BoxCollider2D>();
    const Rect box = collider ? collider->LocalBox() : node.LocalRect();
    return Camera::WorldToScreen(CameraOf(node).Get(), node.ToWorld(box.Center()));
}

}  // namespace dusk
