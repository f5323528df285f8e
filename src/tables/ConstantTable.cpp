/*
 * Fills the constants' deque and its id index row by row, and answers an unknown id with 0.
 */
#include "tables/ConstantTable.h"

#include "tables/LineSearch.h"
#include "tables/ReadRecord.h"

namespace dusk {

BOOST_DESCRIBE_STRUCT(ConstantTable::Line, (), (ID, Param))

void ConstantTable::AddRow(const TableRow& row) {
    // Growth at a deque's end moves no element, so earlier references stay valid.
    const Line& line = table.emplace_back(ReadRecord<Line>(row));
    mByID.Add(line.ID, line);
}

int ConstantTable::GetParam(int id) const {
    const Line* line = GetLineByID(id);
    if (!line && FirstMiss<ConstantTable>(id)) {
        Log::Error("[ConstantTable] id[{}] not found", id);
    }
    return line ? line->Param : 0;
}

}  // namespace dusk
