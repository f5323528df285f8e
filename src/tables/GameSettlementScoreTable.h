/*
 * Declares the score rules, kept in one deque and grouped by type, so that a caller gets the rules
 * of a type without a search.
 */
#pragma once

#include "tables/TableLoadListener.h"

namespace dusk {

/// The score rules of a finished run.
class GameSettlementScoreTable : public RowTable {
public:
    using RowTable::RowTable;

    struct Line {
        int Type = 0;
        int Param1 = 0;
        int Param2 = 0;
        int Score = 0;
        std::string Title;
        std::string Desc;
    };

    const Lines<Line>& GetLinesByType(int type) const { return mByType[type]; }

    // Owns the lines that `mByType` refers to.
    std::deque<Line> table;

private:
    void AddRow(const TableRow& row) override;

    LineGroups<Line> mByType;
};

}  // namespace dusk
