#pragma once

#include <string>

namespace dusk {

/// The kinds of map events. The numbers are table and save codes.
enum class EventEnum : int {
    Monster = 1,
    Box = 2,
    Merchant = 3,
    Spring = 4,
    Camping = 5,
    Recycle = 6,
    Forging = 7,
    Select = 8,
    Divination = 9,
    Random = 90,
    Story = 91,
    Global = 100,
};

/// The kind's name, or its number when it has none.
std::string ToString(EventEnum kind);

}  // namespace dusk
