/*
 * Lays nodes out in pixels above the scene. `Awake` scales the node by 1 / kPixelsPerUnit and
 * `LateUpdate` multiplies the camera's world size by the same number, so the two cancel and the
 * node keeps covering the view.
 */
#include "engine/overlay/Overlay.h"

#include "engine/core/FrameLoop.h"
#include "engine/render/Camera.h"
#include "engine/text/Format.h"

namespace dusk {
namespace {

constexpr int kAboveEverything = 30000;
constexpr float kMargin = 12;

}  // namespace

void Overlay::Awake() { GetNode()->SetScale(1 / kPixelsPerUnit); }

void Overlay::LateUpdate() { GetNode()->SetSize(Camera::WorldRect(nullptr).Size() * kPixelsPerUnit); }

void Overlay::Apply(DrawState& state) { state.EnterCanvas(nullptr, kAboveEverything); }

Ref<Text> Overlay::AddLabel(float fontSize, TextVerticalAlign verticalAlign) {
    const Ref<Node> node = Node::Create("Label", GetNode());
    node->Stretch();
    // Takes 24 off each axis of the stretched node, 12 for either side.
    node->SetSizeDelta(Vec2(-2 * kMargin));
    Ref<Text> label = node->AddComponent<Text>();
    label->SetFontSize(fontSize);
    label->SetAlignment(TextAlign::Left, verticalAlign);
    label->SetOutline({0, 0, 0, 1}, 2);
    return label;
}

void FrameRateOverlay::Awake() {
    Overlay::Awake();
    mLabel = AddLabel(38, TextVerticalAlign::Top);
}

void FrameRateOverlay::Update() {
    // A step of zero keeps the last text, as it has no rate. The cast drops the fraction: 0.016 s
    // gives 62.5, shown as 62.
    if (Time::Delta() > 0) mLabel->SetText(Format("FPS: {0}", static_cast<int>(1 / Time::Delta())));
}

}  // namespace dusk
