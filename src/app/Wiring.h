#pragma once

namespace dusk {

// Each of these fills in the hooks by which one area's lower layers reach the layers above.

void WirePlayer();
void WireMap();

}  // namespace dusk
