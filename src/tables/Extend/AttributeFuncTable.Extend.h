#pragma once

#include "tables/Generated/AttributeFuncTable.Generated.h"

namespace dusk {

/// What an attribute of the hero unlocks once it is high enough.
class AttributeFuncTable : public generated::AttributeFuncTable<> {
public:
    using generated::AttributeFuncTable<>::AttributeFuncTable;

    /// The unlocks of attribute `attr` that hold at the value `attrFloor`.
    Lines<Line> GetLineByProperty(int attr, int attrFloor) const;
};

}  // namespace dusk
