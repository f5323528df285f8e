#pragma once

#include "tables/MapLayoutTables.h"
#include "tables/MapRelationTables.h"

#include <vector>

/// The layout of the level that the run is in. Every lookup reseeds the shared random source.
namespace dusk::MapLayout {

using Line = MapRelationLine;

/// The chapter that counts days and has no boss on its road.
inline constexpr int JudgmentLevel = 3;

/// Logs when the level has no layout.
Lines<Line> All();
const Line* Point(int pointID);
const Line* Main(int mainID);
/// The main point that a line belongs to: itself, or the one its branch leaves from. A branch always has its fork,
/// since the table's load reads one without it as a point of the main road.
const Line& ParentOf(const Line& line);
/// The id of the level's first point; 0 without a layout.
int StartPointID();

/// The points that a world or dungeon line leads to.
template <class AnyLine>
std::vector<int> Rears(const AnyLine& line) {
    std::vector<int> rears{line.RearID1, line.RearID2, line.RearID3};
    std::erase_if(rears, [](int id) { return id <= 0; });
    return rears;
}

/// How many exits the dungeon at this point has; at least 1.
int ExitCount(const Line& dungeon);
/// How a branch point is named in the run's list of those passed: 2.5 is 25.
int BranchKey(float belongPointID);

}  // namespace dusk::MapLayout
