/*
 * Fills the level curve row by row and answers look-ups by level for the occupation of the current
 * run, along with item look-ups by id and type. `AddRow` stores a line and files its address by
 * role; `GetLineByLevel` picks the group through `RunContext()`, and `GetExpByLevel` builds on it.
 * The occupation is asked for at each call, so the answers follow a change of it.
 */
#include "tables/HeroTables.h"

#include "framework/core/Localize.h"
#include "tables/IRunContext.h"
#include "tables/LineSearch.h"
#include "tables/ReadRecord.h"

namespace dusk {

BOOST_DESCRIBE_STRUCT(LevelToExpTable::Line, (),
                      (roleID, level, exp, hpRecover, attrUpID, assignSkillID, isChoose, randomSkillID, randomCount,
                       isExtraOptions, extraOptionsTitle, extraOptionsContent, Result1, Param1_1, Param1_2, Result2,
                       Param2_1, Param2_2))

void LevelToExpTable::AddRow(const TableRow& row) {
    const Line& line = table.emplace_back(ReadRecord<Line>(row, {{"roleID", "RoleID"},
                                                                 {"level", "Level"},
                                                                 {"exp", "Exp"},
                                                                 {"hpRecover", "HpRecover"},
                                                                 {"attrUpID", "AtrrUpID"},
                                                                 {"assignSkillID", "AssignSkillID"},
                                                                 {"isChoose", "IsChoose"},
                                                                 {"randomSkillID", "RandomSkillID"},
                                                                 {"randomCount", "RandomCount"},
                                                                 {"isExtraOptions", "IsExtraOptions"},
                                                                 {"extraOptionsTitle", "ExtraOptionsTitle"},
                                                                 {"extraOptionsContent", "ExtraOptionsContent"}}));
    // The index keeps the address of the line. Appending to a deque leaves existing elements in
    // place, which a vector would not guarantee.
    mByRole.Add(line.roleID, line);
}

const LevelToExpTable::Line* LevelToExpTable::GetLineByLevel(int level) const {
    const Lines<Line>& levels = mByRole[RunContext().OccuIndex()];
    // Levels count from 1: with 30 lines, 1 to 30 map to positions 0 to 29, while 0 and 31 give
    // null. An occupation without lines has an empty group and fails for every level.
    if (level < 1 || level > std::ssize(levels)) {
        Log::Error("单局探索等级表，找不到相应数据，level:{}", level);
        return nullptr;
    }
    return levels[level - 1];
}

int LevelToExpTable::GetExpByLevel(int level) const {
    const Line* line = GetLineByLevel(level);
    return line ? line->exp : 0;
}

const ItemTable::Line* ItemTable::GetLineById(int id) const { return FirstLine(table, &Line::ID, id); }

std::string ItemTable::GetTypeDesc(int type) {
    return type == 1 ? Localize("item_format_battle") : "Not configed type!!!";
}

}  // namespace dusk
