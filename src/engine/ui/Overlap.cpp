#include "engine/ui/Overlap.h"

#include "engine/scene/Attributes.h"

namespace dusk {

DUSK_COMPONENT(Overlap);

void Overlap::Load(Attributes& attributes) {
    attributes("reason", reason);
    attributes("full", full);
}

void Overlap::CopyState(const Component& original) {
    const auto& overlap = static_cast<const Overlap&>(original);
    reason = overlap.reason;
    full = overlap.full;
}

}  // namespace dusk
