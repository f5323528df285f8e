#pragma once

#include "tables/Generated/ModelResourceTable.Generated.h"

namespace dusk {

/// The figures of the hero and the monsters, and where they stand.
class ModelResourceTable : public generated::ModelResourceTable<> {
public:
    using generated::ModelResourceTable<>::ModelResourceTable;

    const Line* GetLineByID(int id) const;
};

}  // namespace dusk
