/*
 * Loads and copies two settings without acting on them. CopyState casts unchecked, so the original
 * must be an Overlap.
 */
#include "engine/ui/Overlap.h"

#include "engine/scene/Attributes.h"

namespace dusk {

DUSK_COMPONENT(Overlap);

void Overlap::Load(Attributes& attributes) {
    attributes("reason", reason);
    attributes("crowded", crowded);
}

void Overlap::CopyState(const Component& original) {
    const auto& overlap = static_cast<const Overlap&>(original);
    reason = overlap.reason;
    crowded = overlap.crowded;
}

}  // namespace dusk
