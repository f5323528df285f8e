/*
 * Folds its colour into the draw state, with opacity kept apart from the tint so that it counts
 * once.
 */
#include "engine/anim/Tint.h"

#include "engine/scene/Attributes.h"

namespace dusk {

DUSK_COMPONENT(Tint);

void Tint::Load(Attributes& attributes) { attributes("color", color); }

void Tint::Apply(DrawState& state) {
    state.alpha *= Clamp01(color.a);
    state.tint = state.tint * color.WithAlpha(1);
}

}  // namespace dusk
