/*
 * Shrinks a control while it is pressed and fades it while it is not interactable. Pointer events
 * start a tween through SqueezeTo, whose steps land in SetSqueeze, the one place that writes the
 * node's scale, as rest scale times squeeze.
 */
#include "engine/ui/Selectable.h"

#include "engine/scene/Attributes.h"
#include "engine/ui/CanvasGroup.h"

namespace dusk {

void Selectable::Load(Attributes& attributes) {
    attributes("interactable", interactable);
    attributes("disabledAlpha", mDisabledAlpha);
    // Set before `pressScale` is read, so a stretched control defaults to no squeeze but an
    // explicit attribute still wins.
    if (GetNode()->AnchorMax() - GetNode()->AnchorMin() == Vec2(1)) mPressScale = 1;
    attributes("pressScale", mPressScale);
}

void Selectable::CopyState(const Component& original) {
    interactable = static_cast<const Selectable&>(original).interactable;
}

void Selectable::Apply(DrawState& state) {
    if (!interactable) state.alpha *= mDisabledAlpha;
}

bool Selectable::IsInteractable() const {
    for (Ref<Node> node = GetNode(); node; node = node->Parent()) {
        const auto group = node->GetComponent<CanvasGroup>();
        if (group && group->IsEnabled() && !group->interactable) return false;
    }
    return interactable;
}

void Selectable::OnPointerDown(const PointerEvent&) {
    if (mPressScale != 1 && IsInteractable()) SqueezeTo(mPressScale, 0.06f, Ease::OutQuad);
}

void Selectable::OnPointerUp(const PointerEvent&) {
    if (mSqueeze == 1 && !mMotion.IsActive()) return;
    SetSqueeze(mPressScale);  // However short the tap was, it shows.
    SqueezeTo(1, 0.2f, Ease::OutBack);
}

void Selectable::OnDisable() {
    mMotion.Kill();
    SetSqueeze(1);
}

void Selectable::SqueezeTo(float factor, float seconds, Ease ease) {
    mMotion.Kill();
    mMotion = TweenValue(this, mSqueeze, factor, seconds, [this](float value) { SetSqueeze(value); }).SetEase(ease);
}

void Selectable::SetSqueeze(float factor) {
    Node& node = *GetNode();
    // A scale that differs from the last one written here came from elsewhere and becomes the new
    // rest scale. If the node is at 2 when 0.94 is asked for, it goes to 1.88.
    const bool scaledByOthers = node.Scale() != mRestScale * mSqueeze;
    if (scaledByOthers) mRestScale = node.Scale();
    mSqueeze = factor;
    node.SetScale(mRestScale * factor);
}

}  // namespace dusk
