/*
 * Loads the options of two kinds of choice events and the entries a choice point draws from.
 * SelectEventBTable searches its whole `table`, while SelectEventTable and ApleSelectsTable group
 * their lines by id as they load and answer from these groups. For a choice point,
 * ApleSelectsTable::GetLineByID reads the type of the group and then goes either by story place or
 * by weight.
 */
#include "tables/StoryChoiceTables.h"

#include "tables/ReadRecord.h"
#include "tables/WeightedDraw.h"

namespace dusk {

namespace {

Outcome ReadOutcome(const TableRow& row, const std::string& stem) {
    // The stem is a prefix: Result1A leads to Result1AProbability, Result1ATitle, Result1AType,
    // Result1AParam1 and Result1AParam2.
    return {row.Int(stem + "Probability"), row.Text(stem + "Title"), row.Int(stem + "Type"), row.Int(stem + "Param1"),
            row.Int(stem + "Param2")};
}

}  // namespace

BOOST_DESCRIBE_STRUCT(SelectEventBTable::Line, (),
                      (ID, EventName, EventImage, DescID, TalkTree, TalkTreeIndex, RandomOption, ChildGather,
                       OptionCount, OptionProbability, OptionIndex, OptionTitle, OptionDesc, OptionDelete, OptionParam1,
                       OptionParam2))

void SelectEventBTable::AddRow(const TableRow& row) {
    Line line = ReadRecord<Line>(row);
    line.Index = row.Position();
    // A row fills two groups of two outcomes, A and B, whatever their weights. The place of a
    // group is its number in the key less one, so Result2A and Result2B end up in Groups[1].
    line.Groups.push_back({{ReadOutcome(row, "Result1A"), ReadOutcome(row, "Result1B")}});
    line.Groups.push_back({{ReadOutcome(row, "Result2A"), ReadOutcome(row, "Result2B")}});
    table.push_back(std::move(line));
}

Lines<SelectEventBTable::Line> SelectEventBTable::GetLineByID(int id) const { return AllLines(table, &Line::ID, id); }

BOOST_DESCRIBE_STRUCT(SelectEventTable::Line, (),
                      (id, eventSelectID, condition, condition_Param1, condition_Param2, Result_eventID, title,
                       select_Title, desc, ResultType))

void SelectEventTable::AddRow(const TableRow& row) {
    const Line& line = table.emplace_back(ReadRecord<Line>(row, {{"id", "ID"},
                                                                 {"eventSelectID", "EventSelectID"},
                                                                 {"condition", "Condition"},
                                                                 {"condition_Param1", "Condition_Param1"},
                                                                 {"condition_Param2", "Condition_Param2"},
                                                                 {"title", "Title"},
                                                                 {"select_Title", "Select_Title"},
                                                                 {"desc", "Desc"}}));
    mSelectEventDic.Add(line.id, line);
}

const SelectEventTable::Line* SelectEventTable::GetSelectLineByID(int id, int eventSelectID) const {
    return FirstLine(mSelectEventDic[id], &Line::eventSelectID, eventSelectID);
}

std::string SelectEventTable::GetSelectEventTitleByID(int id) const {
    // The title may sit on any line of the event, so lines with an empty one are passed over. An
    // id of 0 or below gives an empty text even if it has lines.
    const Line* titled = FirstLine(mSelectEventDic[id], [](const Line& line) { return !line.title.empty(); });
    return id > 0 && titled ? titled->title : "";
}

BOOST_DESCRIBE_STRUCT(ApleSelectsTable::Line, (),
                      (id, triggerType, type, chooseNum, eventID, descID, descTextID, EventIco, title, desc, descImg,
                       SelectEventType))

void ApleSelectsTable::AddRow(const TableRow& row) {
    const Line& line = selectList.emplace_back(ReadRecord<Line>(row, {{"id", "ID"},
                                                                      {"triggerType", "TriggerType"},
                                                                      {"type", "Type"},
                                                                      {"chooseNum", "ChooseNum"},
                                                                      {"eventID", "EventID"},
                                                                      {"descID", "DescID"},
                                                                      {"descTextID", "DescTextID"},
                                                                      {"title", "Title"},
                                                                      {"desc", "Desc"},
                                                                      {"descImg", "DescImg"}}));
    selectDic.Add(line.id, line);
}

const ApleSelectsTable::Line* ApleSelectsTable::GetLineByID(int id, int storyIndex) const {
    constexpr int kStoryGroup = 3;
    const Line* first = selectDic.First(id);
    if (!first) {
        return nullptr;
    }
    // The first line of the group decides for all of it: if its type is 3, chooseNum is read as a
    // place, even on lines of another type.
    return first->type == kStoryGroup ? GetRandomListByStoryIndex(id, storyIndex) : GetRandomListByProbility(id);
}

const ApleSelectsTable::Line* ApleSelectsTable::GetRandomListByStoryIndex(int id, int storyIndex) const {
    // A place without an entry gives null; no weighted draw steps in for it.
    return FirstLine(selectDic[id], &Line::chooseNum, storyIndex);
}

const ApleSelectsTable::Line* ApleSelectsTable::GetRandomListByProbility(int id) const {
    // Here chooseNum is a weight: of two lines with 10 and 30, the second is drawn three times as
    // often.
    return PickByWeight(selectDic[id], &Line::chooseNum);
}

const ApleSelectsTable::Line* ApleSelectsTable::GetSingleByWeight(int weight, const WeightedLines& sourceData) {
    // `sourceData` has to hold running sums, not single weights: 10 and 30 are filed as 10 and 40.
    return FirstAbove(weight, sourceData);
}

}  // namespace dusk
