/*
 * Applies the engine's component macro to the header's three `Component` classes.
 */
#include "framework/core/Placeholders.h"

namespace dusk {

DUSK_COMPONENT(TestCompression);
DUSK_COMPONENT(JobParall);
DUSK_COMPONENT(BuildingList);

}  // namespace dusk
