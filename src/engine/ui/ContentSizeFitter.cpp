/*
 * Sets a node's width or height to what its contents prefer, on the axes chosen by `SetFit`.
 */
#include "engine/ui/ContentSizeFitter.h"

#include "engine/scene/Attributes.h"

namespace dusk {

DUSK_COMPONENT(ContentSizeFitter);

void ContentSizeFitter::Load(Attributes& attributes) {
    attributes("maxWidth", mMaxWidth);
    SetFit(attributes.Or("fit", mAxes));
}

void ContentSizeFitter::CopyState(const Component& original) {
    SetFit(static_cast<const ContentSizeFitter&>(original).mAxes);
}

void ContentSizeFitter::SetFit(Axes axes) {
    mAxes = axes;
    MarkLayoutDirty(*GetNode());
}

float ContentSizeFitter::Length(int axis) const {
    const float preferred = MeasureLayout(*GetNode(), axis).preferred;
    // Only the width has a limit: a preferred 500 with a `maxWidth` of 300 gives 300.
    return axis == 0 ? std::min(preferred, mMaxWidth) : preferred;
}

void ContentSizeFitter::Fit(int axis) {
    if (!Fits(axis)) return;
    axis == 0 ? GetNode()->SetWidth(Length(0)) : GetNode()->SetHeight(Length(1));
}

}  // namespace dusk
