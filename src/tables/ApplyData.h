#pragma once

namespace dusk {

/// One rule row of a card function: an action id and the action's seven parameters.
struct ApplyData {
    int param0 = 0;
    int param1 = 0;
    int param2 = 0;
    int param3 = 0;
    int param4 = 0;
    int param5 = 0;
    int param6 = 0;
    int param7 = 0;

    /// The action id.
    int id() const { return param0; }
    bool operator==(const ApplyData&) const = default;
};

}  // namespace dusk
