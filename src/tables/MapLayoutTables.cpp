/*
 * Loads the tables that shape a map, from event counts and dungeon links to nights, tower floors
 * and scenes, and answers look-ups against the current run. Rows go into deques, whose growth at
 * the end leaves earlier lines in place, so some tables can also file the lines' addresses by id.
 * Level, day and variant come from `RunContext()` at each call, so the same question may get
 * another answer later in the run. The dungeon links need a second pass, `OnRowsRead`, before they
 * are looked up.
 */
#include "tables/MapLayoutTables.h"

#include <array>

#include "engine/core/Log.h"
#include "framework/core/TextUtil.h"
#include "tables/IRunContext.h"
#include "tables/LineSearch.h"
#include "tables/MapLinkCheck.h"
#include "tables/ReadRecord.h"
#include "tables/WeightedDraw.h"

namespace dusk {

BOOST_DESCRIBE_STRUCT(MapEventNumTable::Line, (), (ID, EventType, EventTypeID, EventNum, EventID, EventIcon))

void MapEventNumTable::AddRow(const TableRow& row) {
    const Line& line = table.emplace_back(ReadRecord<Line>(row));
    mDictTable.Add(line.ID, line);
}

int MapEventNumTable::MapLevel() const {
    // Position is game level minus 1: level 5 uses map level 1 again, level 8 uses 5 and level 16
    // uses 10. Levels outside 1 to 16 fall back to map level 1.
    static constexpr std::array kMapLevels = {1, 2, 3, 4, 1, 2, 3, 5, 1, 2, 3, 6, 7, 8, 9, 10};
    const int gameLevel = RunContext().GameLevel();
    return gameLevel >= 1 && gameLevel <= std::ssize(kMapLevels) ? kMapLevels[gameLevel - 1] : 1;
}

const MapEventNumTable::Line* MapEventNumTable::GetLineByEventTypeID(int id) const {
    return FirstLine(GetTotalLine(), &Line::EventTypeID, id);
}

const MapEventNumTable::Line* MapEventNumTable::GetLineByEventID(int id) const {
    return FirstLine(GetTotalLine(), &Line::EventID, id);
}

int MapEventNumTable::GetTotalEventNum() const {
    return UtilExtension::SumProbability(GetTotalLine(), &Line::EventNum);
}

void DuplicateEventTable::AddRow(const TableRow& row) {
    // The record's description is its saved form, which has one more field than the table has columns.
    const Line& line = table.emplace_back(Line{row.Int("ID"), row.Int("EventType"), row.Int("EventID"),
                                               row.Int("AssignCount"), row.Int("Probability"), row.Text("EventIcon")});
    tableDict.Add(line.ID, line);
}

const DuplicateEventTable::Line* DuplicateEventTable::GetLineByEventID(int eventID) const {
    return FirstLine(tableDict[RunContext().GameLevel()], &Line::EventID, eventID);
}

const DuplicateEventTable::Line* DuplicateEventTable::GetSingleByWeight(int weight, const WeightedLines& sourceData) {
    return FirstAbove(weight, sourceData);
}

std::vector<DuplicateEventTable::Line> DuplicateEventTable::GetRandomListByProbility(int id, int count,
                                                                                     const Line* assignInfo) const {
    // A copy, so that the extra line can join the pool without entering the table's own group.
    Lines<Line> pool = tableDict[id];
    if (assignInfo) {
        pool.push_back(assignInfo);
    }
    Lines<Line> events;
    WeightedLines weighted;
    int total = 0;
    for (const Line* line : pool) {
        if (line->AssignCount > 0) {
            // A line with an `AssignCount` of 2 enters twice and stays out of the weighted draw,
            // whatever its `Probability`.
            events.insert(events.end(), line->AssignCount, line);
        } else if (line->Probability != 0) {
            // Running totals: weights 30 and 70 are filed as 30 and 100, and a draw from 0 to 99
            // is matched against them.
            total += line->Probability;
            weighted.emplace_back(total, line);
        }
    }

    const IRunContext& run = RunContext();
    // The seed must be set before the first draw. Start point 12, level 3 and day 4 add 19 to the
    // start time's part. The fill and the shuffle share this one sequence, so an added or
    // reordered draw changes the dungeons of runs already under way.
    Util::SetRandomSeed(run.GameStartTime(), run.GetDuplicateStartPointID() + run.GameLevel() + run.GameDay());
    while (std::ssize(events) < count) {
        // Without a positive total there is no range to draw from. The list then stays shorter
        // than `count`.
        if (total <= 0) {
            Log::Error("[DuplicateEventTable] level {} has no weighted event to fill a dungeon with", id);
            break;
        }
        events.push_back(GetSingleByWeight(static_cast<int>(Util::RandomRange(0, total - 1)), weighted));
    }

    std::vector<Line> shuffled;
    while (!events.empty()) {
        // Drawing without replacement: the erase below takes out one entry, so an event placed
        // twice also appears twice. The result holds copies, not pointers into the table.
        const auto next = events.begin() + Util::RandomRange(0, static_cast<uint32_t>(events.size()) - 1);
        shuffled.push_back(**next);
        events.erase(next);
    }
    return shuffled;
}

BOOST_DESCRIBE_STRUCT(DuplicateRelationTable::Line, (), (EndPointCount, LinkID, PointID, RearID1, RearID2, RearID3))

void DuplicateRelationTable::AddRow(const TableRow& row) {
    const Line& line = table.emplace_back(ReadRecord<Line>(row));
    tableDict[line.EndPointCount].Add(line.LinkID, line);
}

// Cleans the shapes once all rows are in, since a link can only be judged when every point of its
// shape is known. The steps build on each other: drop points, file the rest anew, cut links, then
// replace the shapes that the cutting spoiled.
void DuplicateRelationTable::OnRowsRead() {
    std::erase_if(table, [this](const Line& node) {
        // A row without a point, as the defaults alone give, has nothing to show.
        if (node.PointID <= 0) return true;
        // Point 23 is row 2, column 3 and stays; 16 names column 6 of a grid of 5 and goes.
        if (DungeonSlot::IsPointSlot(node.PointID)) return false;
        Log::Error("table[TableData+{}] layout {}: the dungeon window has no slot for point {}; the point is dropped",
                   m_assetName, node.LinkID, node.PointID);
        return true;
    });
    // The deque has moved its lines.
    tableDict.clear();
    for (const Line& node : table) tableDict[node.EndPointCount].Add(node.LinkID, node);

    std::map<int, std::set<int>> unsound;  // By `EndPointCount`.
    // Not const, because the links are cut in the line itself. The pointers filed above then show
    // the change.
    for (Line& node : table) {
        const Lines<Line>& shape = tableDict[node.EndPointCount][node.LinkID];
        const auto isPoint = [&](int id) {
            // Exits have no line of their own, since 2 and 3 are no point slots and were dropped
            // above, so they are recognised by number. The second one counts only in a shape with
            // more than one exit.
            const bool isExit =
                id == DungeonSlot::FirstExit || (id == DungeonSlot::SecondExit && node.EndPointCount > 1);
            return isExit || FirstLine(shape, &Line::PointID, id);
        };
        const std::array links{&node.RearID1, &node.RearID2, &node.RearID3};
        // Taken before the links are cut, so that a point which led nowhere from the start does
        // not condemn its shape.
        const bool ledOn = MapLinkCheck::LeadsOn(links);
        MapLinkCheck::DropLinksToNowhere({m_assetName, node.LinkID, node.PointID}, links, isPoint);
        if (ledOn && !MapLinkCheck::LeadsOn(links)) unsound[node.EndPointCount].insert(node.LinkID);
    }
    for (auto& [exits, shapes] : tableDict) shapes = MapLinkCheck::KeepSound(m_assetName, shapes, unsound[exits]);
}

int DuplicateRelationTable::GetSelectedIndex(int endPointCount) const {
    const auto shapes = tableDict.find(endPointCount);
    const int index = RunContext().DuplicateRandomIndex();
    // With 3 variants, index 7 gives 2 and index 3 gives 1. The result is used as a `LinkID`, so
    // the variants have to be numbered from 1 without gaps.
    return shapes == tableDict.end() || index < 0 ? 0 : index % shapes->second.Count() + 1;
}

Lines<DuplicateRelationTable::Line> DuplicateRelationTable::GetRandomLineByEndPointCount(int endPointCount) const {
    const int variant = GetSelectedIndex(endPointCount);
    // The test for 0 also covers an exit count without shapes, for which `at` would throw.
    return variant == 0 ? Lines<Line>() : tableDict.at(endPointCount)[variant];
}

Lines<DuplicateRelationTable::Line> DuplicateRelationTable::GetLineByIDAndEndPointCount(int pointID,
                                                                                        int endPointCount) const {
    return AllLines(GetRandomLineByEndPointCount(endPointCount), &Line::PointID, pointID);
}

Lines<DuplicateRelationTable::Line> DuplicateRelationTable::GetMainInfoByRearID(int rearID, int endPointCount) const {
    return AllLines(GetRandomLineByEndPointCount(endPointCount), [&](const Line& line) {
        return line.RearID1 == rearID || line.RearID2 == rearID || line.RearID3 == rearID;
    });
}

BOOST_DESCRIBE_STRUCT(Level3FuncTable::Line, (),
                      (Day, Link, Execution, NightTips, NightMonsterID, MonsterIcon, PointLv, ButtonCount))

void Level3FuncTable::AddRow(const TableRow& row) {
    Line line = ReadRecord<Line>(row);
    // `btnDatas` is not among the described fields, so it is filled by hand here. `ButtonCount`
    // decides how many numbered titles and texts are read; 0 leaves the list empty.
    for (int i = 1; i <= line.ButtonCount; ++i) {
        // All buttons of a night share the two parameters.
        line.btnDatas.push_back({row.Text(Numbered("ButtonTitle", i)), row.Text(Numbered("ButtonText", i)),
                                 row.Int("ButtonParam1"), row.Int("ButtonParam2")});
    }
    table.push_back(std::move(line));
}

const Level3FuncTable::Line* Level3FuncTable::GetLineByDay(int day) const { return FirstLine(table, &Line::Day, day); }

BOOST_DESCRIBE_STRUCT(Level3BabelTowerMissionTable::Line, (),
                      (Layer, RequestType, RequestParam, ResultID, Title, Content, Mission, Button1, Button2))

void Level3BabelTowerMissionTable::AddRow(const TableRow& row) { selectList.push_back(ReadRecord<Line>(row)); }

const Level3BabelTowerMissionTable::Line* Level3BabelTowerMissionTable::GetLineByID(int layer) const {
    return FirstLine(selectList, &Line::Layer, layer);
}

BOOST_DESCRIBE_STRUCT(SceneConfigTable::Line, (), (ID, Name, Path, SceneName))

void SceneConfigTable::AddRow(const TableRow& row) { table.push_back(ReadRecord<Line>(row)); }

const SceneConfigTable::Line* SceneConfigTable::GetLine(int id) const {
    return OrLogCannotFind(FirstLine(table, &Line::ID, id), id);
}

std::string SceneConfigTable::ChapterPicture(std::string_view name) const {
    // The chapters' rows are numbered by game level; the backdrops' rows start at 11.
    const Line* chapter = FirstLine(table, &Line::ID, RunContext().GameLevel());
    // A level without a row is a normal case here, so the search bypasses `GetLine` and its log
    // entry.
    return chapter ? std::string(name).append("_").append(ComUtil::ToLower(chapter->Name)) : std::string(name);
}

}  // namespace dusk
