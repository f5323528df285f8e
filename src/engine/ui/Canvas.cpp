/*
 * Makes an outermost canvas fill the screen, and gives its camera and order to the draw state.
 * Changes of mode, camera, parent or size lead to `Fit`, which either fills the screen or gives
 * the node back the pose kept in `mOwnPose`. `Root` decides which: only a canvas with no other
 * above it fills anything.
 */
#include "engine/ui/Canvas.h"

#include "engine/core/Services.h"
#include "engine/input/Input.h"
#include "engine/render/Screen.h"
#include "engine/scene/Attributes.h"
#include "engine/ui/Layouts.h"

namespace dusk {

DUSK_COMPONENT(Canvas);
DUSK_COMPONENT(CanvasScaler);
DUSK_COMPONENT(GraphicRaycaster);

Canvas::Canvas() {
    Service<Input>();
    Service<Layouts>().KeepFitted(this);
}

void Canvas::Load(Attributes& attributes) {
    // Read before `mode`, so that a mode given beside a camera still wins.
    if (attributes("camera", mCamera)) mMode = CanvasMode::Camera;
    attributes("mode", mMode);
    overrideSorting = attributes("order", sortingOrder);
    attributes("inFront", inFront);
}

void Canvas::CopyState(const Component& original) {
    const auto& other = static_cast<const Canvas&>(original);
    mMode = other.mMode;
    mCamera = other.mCamera;
    sortingOrder = other.sortingOrder;
    overrideSorting = other.overrideSorting;
    inFront = other.inFront;
}

void Canvas::Apply(DrawState& state) {
    if (!state.inCanvas) {
        state.EnterCanvas(GetCamera(), sortingOrder);
    } else if (overrideSorting) {
        state.order = sortingOrder;
        state.clip.reset();
    }
}

void Canvas::ApplyDisabled(DrawState& state) {
    Apply(state);
    state.hidden = true;
}

void Canvas::SetMode(CanvasMode mode) {
    mMode = mode;
    Fit();
}

Camera* Canvas::GetCamera() const {
    if (mMode == CanvasMode::Overlay) return nullptr;
    return (mCamera ? mCamera : Camera::Main()).Get();
}

void Canvas::SetCamera(const Ref<Camera>& camera) {
    mCamera = camera;
    // `GetCamera` ignores the camera in `Overlay`, so that mode has to go. `SetMode` is called
    // even with an unchanged mode, for its `Fit`.
    SetMode(camera && mMode == CanvasMode::Overlay ? CanvasMode::Camera : mMode);
}

Canvas& Canvas::Root() {
    const Ref<Node> parent = GetNode()->Parent();
    // The search starts at the parent, or it would find this canvas again.
    const Ref<Canvas> outer = parent ? parent->GetComponentInParent<Canvas>() : nullptr;
    return outer ? outer->Root() : *this;
}

float Canvas::ScaleFactor() const {
    const auto scaler = GetComponent<CanvasScaler>();
    const Vec2 ratio = ScreenSize() / (scaler ? scaler->referenceResolution : Vec2(1920, 1080));
    const float match = scaler ? scaler->matchWidthOrHeight : 1;
    // A mean of the two ratios, weighted in their exponents. On a 960x1080 screen with the default
    // reference they are 0.5 and 1: match 0 gives 0.5, match 1 gives 1, and match 0.5 about 0.71.
    return std::pow(ratio.x, 1 - match) * std::pow(ratio.y, match);
}

// An inactive tree may still be waiting for its outer canvas.
void Canvas::Refit() {
    if (mOwnPose || GetNode()->IsActiveInHierarchy()) Fit();
}

void Canvas::Fit() {
    // Resizing the node can call `OnResized`, and so come back here before the first call is done.
    if (std::exchange(mFitting, true)) return;
    Node& node = *GetNode();
    if (mMode != CanvasMode::World && &Root() == this) {
        // Kept only the first time. Later the node already has the screen's pose, and its own
        // would be lost.
        if (!mOwnPose) mOwnPose = {node.Pivot(), node.SizeDelta(), node.Scale(), node.AnchoredPosition()};
        FillScreen();
    } else if (const auto pose = std::exchange(mOwnPose, std::nullopt)) {
        node.SetPivot(pose->pivot);
        node.SetSizeDelta(pose->sizeDelta);
        node.SetScale(pose->scale);
        node.SetAnchoredPosition(pose->anchoredPosition);
    }
    mFitting = false;
}

void Canvas::FillScreen() {
    Node& node = *GetNode();
    const Camera* camera = GetCamera();
    const Vec2 size = ScreenSize() / ScaleFactor();
    const Vec2 parentScale = node.Parent() ? node.Parent()->WorldScale() : Vec2(1);
    if (parentScale.x == 0 || parentScale.y == 0) return;
    // World units to a pixel. An orthographic size of 5 shows 10 units, so at 1080 pixels each is
    // 10 / 1080. Dividing by the parent's scale cancels what the node inherits.
    const Vec2 scale = 2 * (camera ? camera->orthographicSize : kScreenHalfHeight) / size.y / parentScale;

    node.SetPivot(Vec2(0.5f));
    node.SetSize(size);
    // Setting an equal scale would still have the whole tree's transforms worked out again.
    if (node.Scale() != scale) node.SetScale(scale);
    node.SetPosition(camera ? camera->GetNode()->Position() : Vec2(0));
}

void CanvasScaler::Load(Attributes& attributes) {
    attributes("reference", referenceResolution);
    attributes("match", matchWidthOrHeight);
}

}  // namespace dusk
