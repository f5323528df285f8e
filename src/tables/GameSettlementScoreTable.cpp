/*
 * Reads the score rules and files each one under its type as it loads.
 */
#include "tables/GameSettlementScoreTable.h"

#include "tables/ReadRecord.h"

namespace dusk {

BOOST_DESCRIBE_STRUCT(GameSettlementScoreTable::Line, (), (Type, Param1, Param2, Score, Title, Desc))

void GameSettlementScoreTable::AddRow(const TableRow& row) {
    const Line& line = table.emplace_back(ReadRecord<Line>(row));
    // Rules of one type share a group.
    mByType.Add(line.Type, line);
}

}  // namespace dusk
