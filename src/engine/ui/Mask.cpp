/*
 * Hands the node's world bounds to the draw state as a clip.
 */
#include "engine/ui/Mask.h"

#include "engine/scene/Node.h"

namespace dusk {

DUSK_COMPONENT(Mask);

void Mask::Apply(DrawState& state) { state.ClipTo(GetNode()->WorldBounds()); }

}  // namespace dusk
