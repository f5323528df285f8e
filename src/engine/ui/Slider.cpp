/*
 * Keeps a value within a range and shows it by moving the anchors of a fill and a handle. Drags,
 * code and tweens all go through SetValue, which clamps, redraws by Show and notifies, but only on
 * a real change.
 */
#include "engine/ui/Slider.h"

#include "engine/scene/Attributes.h"

namespace dusk {
namespace {

void AnchorAlong(const Ref<Node>& node, int axis, float from, float to) {
    if (!node) return;
    Vec2 min = node->AnchorMin(), max = node->AnchorMax();
    min[axis] = from;
    max[axis] = to;
    node->SetAnchors(min, max);
}

}  // namespace

DUSK_COMPONENT(Slider);
DUSK_COMPONENT(Scrollbar);

void Slider::Load(Attributes& attributes) {
    Selectable::Load(attributes);
    attributes("fill", mFill);
    attributes("handle", mHandle);
    mAxis = attributes.Or("vertical", false) ? 1 : 0;
    attributes("value", mValue);
    // Comes last, since its Show needs the nodes, the axis and the value.
    SetRange(attributes.Or("min", mMin), attributes.Or("max", mMax));
}

void Slider::CopyState(const Component& original) {
    Selectable::CopyState(original);
    const auto& other = static_cast<const Slider&>(original);
    mValue = other.mValue;
    SetRange(other.mMin, other.mMax);
}

void Slider::OnDrag(const PointerEvent& event) {
    const Ref<Node> mover = mHandle ? mHandle : mFill;
    if (!mover || !IsInteractable()) return;
    const Node& track = *mover->Parent();
    const float length = track.Size()[mAxis];
    // A handle as long as the track has no room to move, and would make the division below one by
    // zero.
    if (length <= 0 || mHandleShare >= 1) return;
    const float along = (event.LocalPosition(track) - track.LocalRect().min)[mAxis] / length;
    // Puts the handle's middle under the pointer. With a share of 0.2, a pointer at 0.3 gives (0.3
    // - 0.1) / 0.8 = 0.25 of the range.
    SetValue(Lerp(mMin, mMax, (along - mHandleShare / 2) / (1 - mHandleShare)));
}

void Slider::SetValue(float value) {
    value = std::isnan(value) ? mMin : std::clamp(value, mMin, mMax);
    if (value == mValue) return;
    mValue = value;
    Show();
    onValueChanged(value);
}

Tween Slider::ValueTo(float value, float seconds) {
    return TweenProperty(this, &Slider::Value, &Slider::SetValue, value, seconds);
}

void Slider::SetRange(float min, float max) {
    mMin = min;
    mMax = std::max(min, max);
    SetValue(mValue);
    // SetValue returns early if the value still fits, yet its place in the new range may differ.
    Show();
}

void Slider::SetHandleShare(float share) {
    if (std::exchange(mHandleShare, share) != share) Show();
}

void Slider::Show() {
    const float start = NormalizedValue() * (1 - mHandleShare);
    AnchorAlong(mFill, mAxis, 0, NormalizedValue());
    AnchorAlong(mHandle, mAxis, start, start + mHandleShare);
}

void Scrollbar::Apply(DrawState& state) {
    Slider::Apply(state);
    state.hidden |= Size() >= 1;
}

}  // namespace dusk
