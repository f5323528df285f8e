#pragma once

#include "tables/Generated/ItemTable.Generated.h"

namespace dusk {

/// The consumable items.
class ItemTable : public generated::ItemTable<> {
public:
    using generated::ItemTable<>::ItemTable;

    const Line* GetLineById(int id) const;
    /// The localised name of a `useType`.
    static std::string GetTypeDesc(int type);
};

}  // namespace dusk
