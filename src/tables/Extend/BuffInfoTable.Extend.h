#pragma once

#include "tables/Generated/BuffInfoTable.Generated.h"

namespace dusk {

struct BuffInfoLine : generated::BuffInfoTableColumns {
    // No column fills these four.
    int cardIndex = 0;
    int maxHP = 0;
    int sourceID = 0;
    int HpCostTrue = 0;

    bool IsDebuffer() const { return type == 2; }
};

/// The buffers: status effects, and counters that the rules keep.
class BuffInfoTable : public generated::BuffInfoTable<BuffInfoLine> {
public:
    using generated::BuffInfoTable<BuffInfoLine>::BuffInfoTable;

    const Line* GetLineByID(int id) const { return mByID.Find(id); }

private:
    void ExtractRes(std::string_view text) override;

    LineIndex<Line> mByID;
};

}  // namespace dusk
