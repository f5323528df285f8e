#pragma once

#include "tables/Generated/ArtifactTable.Generated.h"

namespace dusk {

/// The artifacts: relics carried through a run, and the skills of monsters.
class ArtifactTable : public generated::ArtifactTable<> {
public:
    using generated::ArtifactTable<>::ArtifactTable;

    const Line* GetLineByID(int id) const { return mByID.Find(id); }
    /// What the artifact adds to an attribute. A missing artifact is logged and adds 0.
    int GetArtifactProperty(int id, int attrID) const;

private:
    void ExtractRes(std::string_view text) override;

    LineIndex<Line> mByID;
};

}  // namespace dusk
