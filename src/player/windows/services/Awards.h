#pragma once

#include "engine/core/Delegate.h"

namespace dusk {

/// Pays hourglasses and saves; `onClosed` follows.
void AwardHourglasses(int count, Delegate<> onClosed = {});

}  // namespace dusk
