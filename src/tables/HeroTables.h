#pragma once

#include "tables/Extend/ItemTable.Extend.h"
#include "tables/TableLoadListener.h"

namespace dusk {

/// The hero's level curve. Level n is the nth line of the current occupation, whatever its `level` says.
class LevelToExpTable : public RowTable {
public:
    using RowTable::RowTable;

    struct Line {
        int roleID = 0;
        int level = 0;
        int exp = 0;
        int hpRecover = 0;
        int attrUpID = 0;  ///< The `PropertyTable` set added.
        int assignSkillID = 0;
        bool isChoose = false;
        int randomSkillID = 0;
        int randomCount = 0;
        bool isExtraOptions = false;
        std::string extraOptionsTitle;
        std::string extraOptionsContent;
        int Result1 = 0;
        int Param1_1 = 0;
        int Param1_2 = 0;
        int Result2 = 0;
        int Param2_1 = 0;
        int Param2_2 = 0;
    };

    /// 0, logged, for a level without a line.
    int GetExpByLevel(int level) const;
    /// Null, logged, for a level without a line.
    const Line* GetLineByLevel(int level) const;

    std::deque<Line> table;

private:
    void AddRow(const TableRow& row) override;

    LineGroups<Line> mByRole;
};

}  // namespace dusk
