#pragma once

#include "tables/Generated/RandomEventTable.Generated.h"

namespace dusk {

/// Turns a random-event point into a concrete event.
class RandomEventTable : public generated::RandomEventTable<> {
public:
    using generated::RandomEventTable<>::RandomEventTable;

    Lines<Line> GroupLineByID(int id) const;
    /// Draws a line of the group by `Choose`.
    const Line* GetRandEventID(int id) const;
};

}  // namespace dusk
