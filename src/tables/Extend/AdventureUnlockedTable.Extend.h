#pragma once

#include "tables/EventEnum.h"
#include "tables/Generated/AdventureUnlockedTable.Generated.h"

namespace dusk {

/// The parameters of the event functions that can be unlocked.
class AdventureUnlockedTable : public generated::AdventureUnlockedTable<> {
public:
    using generated::AdventureUnlockedTable<>::AdventureUnlockedTable;

    /// Logs a missing line.
    const Line* GetLineByEventTypeAndFuncID(EventEnum eventType, int funcID) const;
};

}  // namespace dusk
