/*
 * Loads the skill sets and the in-run skills. Set rows are stored in `table` and grouped by set id
 * in `mDictTable`; both set tables pass that index to DrawSkills, which returns a weighted random
 * selection, while in-run skills are found by id.
 */
#include "tables/SkillTables.h"

#include <random>

#include "framework/core/ComUtil.h"
#include "tables/ReadRecord.h"
#include "tables/WeightedDraw.h"

namespace dusk {

namespace {

template <class Line>
Lines<Line> DrawSkills(const LineGroups<Line>& sets, int id, int count) {
    if (sets[id].empty()) {
        Log::Error("字典里找不到相应的ID，id：{}", id);
        return {};
    }
    std::minstd_rand generator(static_cast<uint32_t>(ComUtil::GetRandomSeed()));
    // The bound is exclusive: an n of 4 gives 0 to 3. Capturing the generator by reference lets
    // successive picks of one draw move it on.
    const auto below = [&](int n) { return std::uniform_int_distribution(0, n - 1)(generator); };
    return WeightedShuffle(sets[id], &Line::Probability, count, below);
}

}  // namespace

BOOST_DESCRIBE_STRUCT(MonsterSkillSetTable::Line, (), (ID, Probability, ArtifactID))

void MonsterSkillSetTable::AddRow(const TableRow& row) {
    // The index refers to the line inside `table`, so the line has to be stored first; adding at
    // the end of a deque leaves earlier lines in place.
    const Line& line = table.emplace_back(ReadRecord<Line>(row));
    mDictTable.Add(line.ID, line);
}

Lines<MonsterSkillSetTable::Line> MonsterSkillSetTable::GetRandomLineByID(int id, int count) const {
    return DrawSkills(mDictTable, id, count);
}

BOOST_DESCRIBE_STRUCT(InningSkillSetTable::Line, (), (ID, Probability, SkillID))

void InningSkillSetTable::AddRow(const TableRow& row) {
    const Line& line = table.emplace_back(ReadRecord<Line>(row));
    mDictTable.Add(line.ID, line);
}

Lines<InningSkillSetTable::Line> InningSkillSetTable::GetRandomLineByID(int id, int count) const {
    return DrawSkills(mDictTable, id, count);
}

BOOST_DESCRIBE_STRUCT(InningGameSkillTable::Line, (),
                      (ID, Name, Desc, Type, Icon, IsInitiative, CD, CorrespondingID, IsModifyRoleAttr, RoleAttrID))

void InningGameSkillTable::AddRow(const TableRow& row) { table.push_back(ReadRecord<Line>(row)); }

const InningGameSkillTable::Line* InningGameSkillTable::GetLineByID(int id) const {
    return FirstLine(table, &Line::ID, id);
}

}  // namespace dusk
