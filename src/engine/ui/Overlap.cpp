#include "engine/ui/Overlap.h"

#include "engine/scene/Attributes.h"

namespace dusk {

DUSK_COMPONENT(Overlap);

void Overlap::Load(Attributes& attributes) { attributes("reason", reason); }

void Overlap::CopyState(const Component& original) { reason = static_cast<const Overlap&>(original).reason; }

}  // namespace dusk
