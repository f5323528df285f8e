/*
 * Reads the tables a fight is built from and answers lookups on them: monsters, map fights,
 * weighted opponents, rewards, card sequences and dialogue. Each `AddRow` stores its record in the
 * `table` deque and indexes its address, which stays valid because a deque does not move its
 * elements when it grows at the end. Ids link the tables: an event's `MonsterGatherID` names a
 * gather, and the line drawn from it names a `MonsterID`. That id is checked against
 * `MonsterTable`, which therefore has to be loaded before opponents are drawn.
 */
#include "tables/MonsterTables.h"

#include "tables/IRunContext.h"
#include "tables/LineSearch.h"
#include "tables/ReadRecord.h"
#include "tables/TableData.h"
#include "tables/WeightedDraw.h"

namespace dusk {

// `Skill` is left out because it is spread over several slots; `AddRow` fills it separately after
// `ReadRecord` has read the fields listed here.
BOOST_DESCRIBE_STRUCT(MonsterTable::Line, (),
                      (ID, Level, modelID, SceneID, gatherID, ListID, ExtralSkill, name, chinese_name_img_res,
                       english_name_img_res, BeforeDialogueID, AfterDialogueID, AttrID))

void MonsterTable::AddRow(const TableRow& row) {
    constexpr int kSkillSlots = 10;
    Line monster = ReadRecord<Line>(row);
    monster.Skill = ReadIdSlots(row, "Skill", kSkillSlots);
    const Line& line = table.emplace_back(std::move(monster));
    mByID.Add(line.ID, line);
}

const MonsterTable::Line* MonsterTable::GetLine(int id) const { return OrLogCannotFind(mByID.Find(id), id); }

BOOST_DESCRIBE_STRUCT(MonsterEventTable::Line, (),
                      (ID, MonsterType, PointLv, MonsterGatherID, AwardGatherID, EventIcon, CardGatherID,
                       ArtifactGatherID, RecoverGatherID, HighRecoverGatherID, IsCanBeSneak))

void MonsterEventTable::AddRow(const TableRow& row) {
    const Line& line = table.emplace_back(
        ReadRecord<Line>(row, {{"RecoverGatherID", "Recover"}, {"HighRecoverGatherID", "HighRecover"}}));
    // Assignment lets a later row replace an earlier one with the same pair. The key puts the
    // level first, the reverse of the getter's parameters.
    mByLevelAndID[{line.PointLv, line.ID}] = &line;
}

const MonsterEventTable::Line* MonsterEventTable::GetLineByIDAndPointLv(int eventID, int pointLv) const {
    const auto found = mByLevelAndID.find({pointLv, eventID});
    return found == mByLevelAndID.end() ? nullptr : found->second;
}

// One id can stand at several point levels; this takes its first line in the table, whereas the
// lookup by id and level keeps the last duplicate.
const MonsterEventTable::Line* MonsterEventTable::GetLineByID(int id) const { return FirstLine(table, &Line::ID, id); }

const MonsterEventTable::Line* MonsterEventTable::GetLineByMonsterGatherID(int gatherID) const {
    return FirstLine(table, &Line::MonsterGatherID, gatherID);
}

BOOST_DESCRIBE_STRUCT(MonsterSelectTable::Line, (),
                      (GatherID, EventType, ChooseNum, MonsterID, MonsterName, GetGold, GetExp, Title, Desc))

void MonsterSelectTable::AddRow(const TableRow& row) {
    const Line& line = table.emplace_back(ReadRecord<Line>(row, {{"GatherID", "ID"}}));
    mGathers.Add(line.GatherID, line);
}

const MonsterSelectTable::Line* MonsterSelectTable::GetLineByGatherID(int gatherID) const {
    // A copy, so that passing over a monster leaves `mGathers` whole.
    Lines<Line> gather = mGathers[gatherID];
    std::erase_if(gather, [gatherID](const Line* line) {
        if (Table<MonsterTable>().Has(line->MonsterID)) return false;
        if (FirstMiss<MonsterSelectTable>(line->MonsterID)) {
            Log::Error("MonsterSelectTable gather {} passes over monster {}: MonsterTable has no row for it", gatherID,
                       line->MonsterID);
        }
        return true;
    });
    if (gather.empty()) {
        return nullptr;
    }
    // Has to stand directly before the draw, or other draws in between would shift the result. An
    // empty gather returns earlier and leaves the shared source as it was.
    RunContext().SetRandomSeed(0);
    return PickByWeight(gather, &Line::ChooseNum);
}

const MonsterSelectTable::Line* MonsterSelectTable::GetLineByMonsterID(int monsterID) const {
    const Line* line = FirstLine(table, &Line::MonsterID, monsterID);
    if (!line) {
        Log::Error("MonsterSelectTable  不存在此怪物ID {}", monsterID);
    }
    return line;
}

BOOST_DESCRIBE_STRUCT(MonsterAwardTable::Line, (),
                      (gatherID, childGather, chooseCount, chooseNum, randomType, title, desc))

void MonsterAwardTable::AddRow(const TableRow& row) {
    Line award = ReadRecord<Line>(row, {{"gatherID", "GatherID"},
                                        {"childGather", "ChildGather"},
                                        {"chooseCount", "ChooseCount"},
                                        {"chooseNum", "ChooseNum"},
                                        {"randomType", "RandomType"},
                                        {"title", "Title"},
                                        {"desc", "Desc"}});
    for (const std::string result : {"Result1", "Result2"}) {
        // `result` is both a column and a prefix: the second pass reads `Result2`, `Result2Param1`
        // and `Result2Param2`, but the same probabilities and titles as the first. Values are
        // matched to the fields of `Result` by position, so the two orders must agree.
        award.resultList.push_back({row.Int(result), row.Int("Result1Probability"), row.Int("InspirationProbability"),
                                    row.Int(result + "Param1"), row.Int(result + "Param2"), row.Text("ResultTitle"),
                                    row.Text("ResultFailTitle")});
    }
    const Line& line = table.emplace_back(std::move(award));
    mGathers.Add(line.gatherID, line);
}

Lines<MonsterAwardTable::Line> MonsterAwardTable::GetLineByID(int id) const {
    constexpr int kUnrepeatable = 2;
    const LineGroups<Line> groups = GetTableDic(mGathers[id]);
    Lines<Line> drawn;
    for (const int child : groups.Keys()) {
        // Count and mode are those of whichever line stands first at the moment.
        Lines<Line> group = groups[child];
        // When the front line is removed, the next one decides: if A asks for 3 draws and B for 1,
        // drawing A first without repeats ends the group after one draw. A draw that picks nothing
        // still counts, and an emptied group ends early.
        for (int draws = 0; !group.empty() && draws < group.front()->chooseCount; ++draws) {
            if (const Line* picked = PickByWeight(group, &Line::chooseNum)) {
                drawn.push_back(picked);
                if (group.front()->randomType == kUnrepeatable) {
                    std::erase(group, picked);
                }
            }
        }
    }
    return drawn;
}

LineGroups<MonsterAwardTable::Line> MonsterAwardTable::GetTableDic(const Lines<Line>& list) {
    LineGroups<Line> groups;
    for (const Line* line : list) {
        groups.Add(line->childGather, *line);
    }
    return groups;
}

BOOST_DESCRIBE_STRUCT(MonsterActSeqTable::Line, (), (ListID, RoundID))

void MonsterActSeqTable::AddRow(const TableRow& row) {
    constexpr int kCardSlots = 5;
    Line round = ReadRecord<Line>(row);
    for (int slot = 1; slot <= kCardSlots; ++slot) {
        const std::string key = Numbered("CardID", slot);
        // Tests whether there is a number, not whether it is nonzero, so a 0 stays. Slots without
        // one close up: 7, a word and 9 give {7, 9}, so a position in `cards` is not the slot
        // number.
        if (const std::optional<int> card = row.Has(key) ? ParseInt(row.Text(key)) : std::nullopt) {
            round.cards.push_back(*card);
        }
    }
    const Line& line = table.emplace_back(std::move(round));
    mLists.Add(line.ListID, line);
}

Lines<MonsterActSeqTable::Line> MonsterActSeqTable::GetActSeq(int listID) const {
    return SortedBy(mLists[listID], &Line::RoundID);
}

BOOST_DESCRIBE_STRUCT(MonsterBattleDialogueTable::Line, (), (DialogueID, Order, Role, Content))

void MonsterBattleDialogueTable::AddRow(const TableRow& row) {
    const Line& line = table.emplace_back(ReadRecord<Line>(row));
    mDialogues.Add(line.DialogueID, line);
}

const MonsterBattleDialogueTable::Line* MonsterBattleDialogueTable::GetLineByID(int dialogueID) const {
    // First in the order of the rows, so it need not be the line with the lowest `Order`, with
    // which `GetRoleDialogueListByID` begins.
    const Line* line = mDialogues.First(dialogueID);
    if (!line) {
        Log::Error("can not find this dialogueID = {}", dialogueID);
    }
    return line;
}

Lines<MonsterBattleDialogueTable::Line> MonsterBattleDialogueTable::GetRoleDialogueListByID(int dialogueID) const {
    return SortedBy(mDialogues[dialogueID], &Line::Order);
}

}  // namespace dusk
