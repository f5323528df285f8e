#pragma once

#include "tables/Generated/PropertyTable.Generated.h"

namespace dusk {

/// Attribute sets: the starting values of heroes and monsters, and the gains of a level-up.
class PropertyTable : public generated::PropertyTable<> {
public:
    using generated::PropertyTable<>::PropertyTable;

    /// Logs a missing id.
    const Line* GetLineByID(int id) const;

private:
    void ExtractRes(std::string_view text) override;

    LineIndex<Line> mByID;
};

}  // namespace dusk
