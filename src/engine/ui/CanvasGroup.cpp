/*
 * Loads, copies and fades the state that `Apply` and `AdmitsPointer` read.
 */
#include "engine/ui/CanvasGroup.h"

#include "engine/scene/Attributes.h"

namespace dusk {

DUSK_COMPONENT(CanvasGroup);

void CanvasGroup::Load(Attributes& attributes) {
    attributes("alpha", alpha);
    attributes("interactable", interactable);
    attributes("blocksRaycasts", blocksRaycasts);
}

void CanvasGroup::CopyState(const Component& original) {
    const auto& other = static_cast<const CanvasGroup&>(original);
    alpha = other.alpha;
    interactable = other.interactable;
    blocksRaycasts = other.blocksRaycasts;
}

Tween CanvasGroup::FadeTo(float target, float seconds) {
    // `alpha` is a plain field, so the tween gets lambdas to read and write it. Values beyond 0 to
    // 1 are clamped only in `Apply`.
    return TweenTo(this, [this] { return alpha; }, [this](float value) { alpha = value; }, target, seconds);
}

}  // namespace dusk
