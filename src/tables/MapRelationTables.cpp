/*
 * Keeps the map points of each kind of level, grouped by layout, and answers lookups by game
 * level. Rows go into `table`, while `tableDict` groups pointers to them; `OnRowsRead` then mends
 * the lines in place and swaps unsound layouts for a sound one. A query on `MapRelationTable`
 * finds the level's table, which turns `index` into a `LinkID` and searches that layout alone.
 * `InitTable` has to run before such queries find a level.
 */
#include "tables/MapRelationTables.h"

#include <array>

#include "engine/core/Log.h"
#include "tables/IRunContext.h"
#include "tables/LineSearch.h"
#include "tables/MapLinkCheck.h"
#include "tables/ReadRecord.h"
#include "tables/TableData.h"

namespace dusk {

BOOST_DESCRIBE_STRUCT(MapRelationLine, (),
                      (LinkID, PointID, MainID, RearID1, RearID2, RearID3, TransferID, PointLv, IsBranch, IsDungeon,
                       AllocateEventID, BelongPointID, EndPointTips, IsJumpPoint))

void MapGraphTable::AddRow(const TableRow& row) {
    const Line& line = table.emplace_back(ReadRecord<Line>(row));
    tableDict.Add(line.LinkID, line);
}

void MapGraphTable::OnRowsRead() {
    std::set<int> unsound;
    for (Line& line : table) {
        const Lines<Line>& layout = tableDict[line.LinkID];
        const MapLinkCheck::Place place{m_assetName, line.LinkID, line.PointID};
        const std::array links{&line.RearID1, &line.RearID2, &line.RearID3, &line.TransferID};
        // Taken before any link is dropped: a point that had no link from the start is a proper
        // end and must not make its layout unsound.
        const bool ledOn = MapLinkCheck::LeadsOn(links);
        MapLinkCheck::DropLinksToNowhere(place, links, [&](int id) { return FirstLine(layout, &Line::PointID, id); });

        // A branch is drawn from its fork.
        const int fork = static_cast<int>(line.BelongPointID);
        // The cast has cut off the place on the branch: 3.2 gives fork 3, which must be some
        // point's `MainID`.
        if (line.IsBranch && !FirstLine(layout, &Line::MainID, fork)) {
            Log::Error(
                "table[TableData+{}] layout {}: point {} branches off main point {}, which the layout lacks; it "
                "is read as a point of the main road",
                m_assetName, line.LinkID, line.PointID, fork);
            line.IsBranch = false;
        }
        // A dungeon is left by its first exit, the one that every shape leads to.
        const bool isDungeonShut = line.IsDungeon && line.RearID1 <= 0;
        // With links 5, 7, 0, 0 and point 5 lacking, an ordinary point still leads on by 7, while
        // a dungeon is shut and makes its layout unsound.
        if (ledOn && (isDungeonShut || !MapLinkCheck::LeadsOn(links))) unsound.insert(line.LinkID);
    }
    tableDict = MapLinkCheck::KeepSound(m_assetName, tableDict, unsound);
}

// Wraps the run's number onto layouts numbered from 1: with 4 of them, 0 gives 1 and 5 gives 2.
// The empty table is caught first, as a remainder by zero is undefined.
int MapGraphTable::RandomMapIndex(int index) const { return table.empty() ? 0 : index % tableDict.Count() + 1; }

int MapRelationMain3Table::RandomMapIndex(int /*index*/) const {
    return std::min(RunContext().GameDay(), RunContext().GameTotalDay());
}

const Lines<MapRelationLine>& MapGraphTable::GetMapRelationData(int index) const {
    return tableDict[RandomMapIndex(index)];
}

int MapGraphTable::GetMainPointCount(int index) const {
    const auto isMain = [](const Line* line) { return line->MainID > 0; };
    return static_cast<int>(std::ranges::count_if(GetMapRelationData(index), isMain));
}

const MapRelationLine* MapGraphTable::GetLineByMainID(int mainID, int index) const {
    return FirstLine(GetMapRelationData(index), &Line::MainID, mainID);
}

const MapRelationLine* MapGraphTable::GetLineByPointID(int pointID, int index) const {
    return FirstLine(GetMapRelationData(index), &Line::PointID, pointID);
}

int MapGraphTable::GetBranchEndPointID(int belongPointID, int index) const {
    // Points 3.1 and 3.2 both belong to 3; the one that transfers is the exit. A transfer dropped
    // on loading is 0 and no longer counts.
    const Line* end = FirstLine(GetMapRelationData(index), [&](const Line& line) {
        return static_cast<int>(line.BelongPointID) == belongPointID && line.TransferID > 0;
    });
    return end ? end->PointID : 0;
}

void MapRelationTable::InitTable() {
    auto& levels = TableData::Instance().mMapRelationTable->mDictTable;
    levels = {
        {4, &Table<MapRelationBranch1Table>()},
        {8, &Table<MapRelationBranch2Table>()},
        {12, &Table<MapRelationBranch3Table>()},
        {16, &Table<MapRelationMain4Table>()},
    };
    // Fills the gaps between the four levels above: 5, 6 and 7, for example, get the tables Main1,
    // Main2 and Main3. Together they cover 1 to 16.
    for (const int first : {1, 5, 9, 13}) {
        levels[first] = &Table<MapRelationMain1Table>();
        levels[first + 1] = &Table<MapRelationMain2Table>();
        levels[first + 2] = &Table<MapRelationMain3Table>();
    }
}

const IMapRelationTable* MapRelationTable::GetMapLevelByLevel(int level) const {
    const auto found = mDictTable.find(level);
    return found == mDictTable.end() ? nullptr : found->second;
}

int MapRelationTable::GetMainPointCount(int gameLevel, int index) const {
    const IMapRelationTable* level = GetMapLevelByLevel(gameLevel);
    return level ? level->GetMainPointCount(index) : 0;
}

const MapRelationLine* MapRelationTable::GetLineByMainID(int gameLevel, int mainID, int index) const {
    const IMapRelationTable* level = GetMapLevelByLevel(gameLevel);
    return level ? level->GetLineByMainID(mainID, index) : nullptr;
}

const MapRelationLine* MapRelationTable::GetLineByPointID(int gameLevel, int pointID, int index) const {
    const IMapRelationTable* level = GetMapLevelByLevel(gameLevel);
    return level ? level->GetLineByPointID(pointID, index) : nullptr;
}

Lines<MapRelationLine> MapRelationTable::GetMapRelationData(int gameLevel, int index) const {
    const IMapRelationTable* level = GetMapLevelByLevel(gameLevel);
    // Returned by value, since an unknown level needs a fresh empty list; the pointers in it still
    // refer to the table's own lines.
    return level ? level->GetMapRelationData(index) : Lines<Line>();
}

int MapRelationTable::GetBranchEndPointID(int gameLevel, int belongPointID, int index) const {
    const IMapRelationTable* level = GetMapLevelByLevel(gameLevel);
    return level ? level->GetBranchEndPointID(belongPointID, index) : 0;
}

}  // namespace dusk
