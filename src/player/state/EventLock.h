#pragma once

#include "tables/EventEnum.h"

namespace dusk {

/// One event option that the player has unlocked.
struct EventLock {
    EventEnum Event{};
    int FuncID = 0;

    bool operator==(const EventLock&) const = default;
};

}  // namespace dusk
