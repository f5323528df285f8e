/*
 * Holds the lengths that a node asks of its layout, and writes them over the measured need in
 * `Override`. Setters mark the layout dirty.
 */
#include "engine/ui/LayoutElement.h"

#include "engine/scene/Attributes.h"

namespace dusk {

DUSK_COMPONENT(LayoutElement);

void LayoutElement::Load(Attributes& attributes) {
    attributes("min", mMin);
    attributes("preferred", mPreferred);
    attributes("flexible", mFlexible);
    attributes("ignore", mIgnored);
}

void LayoutElement::CopyState(const Component& original) {
    const auto& other = static_cast<const LayoutElement&>(original);
    mMin = other.mMin;
    mPreferred = other.mPreferred;
    mIgnored = other.mIgnored;
}

void LayoutElement::SetPreferredSize(Vec2 size) {
    // An equal size costs no new layout.
    if (std::exchange(mPreferred, size) != size) MarkLayoutDirty(*GetNode());
}

Tween LayoutElement::PreferredSizeTo(Vec2 size, float seconds) {
    return TweenProperty(this, &LayoutElement::PreferredSize, &LayoutElement::SetPreferredSize, size, seconds);
}

void LayoutElement::SetMinSize(Vec2 size) {
    if (std::exchange(mMin, size) != size) MarkLayoutDirty(*GetNode());
}

void LayoutElement::SetIgnored(bool ignored) {
    mIgnored = ignored;
    // The parent is marked, since its set of members has changed.
    if (const Ref<Node> parent = GetNode()->Parent()) MarkLayoutDirty(*parent);
}

void LayoutElement::Override(LayoutNeed& need, int axis) const {
    // A preferred length is also the minimum, so a row cannot squeeze it, unless `min` says
    // otherwise: preferred 200 with min 50 may shrink to 50, while min 300 raises the preferred
    // length to 300.
    if (mPreferred[axis] >= 0) need.min = need.preferred = mPreferred[axis];
    if (mMin[axis] >= 0) need.min = mMin[axis];
    if (mFlexible[axis] >= 0) need.flexible = mFlexible[axis];
    need.preferred = std::max(need.preferred, need.min);
}

}  // namespace dusk
