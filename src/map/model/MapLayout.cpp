/*
 * Answers questions about the current level's layout by querying the map relation table with the
 * player's level and map random index. Both are read again on each call, so the answers follow the
 * run. A point lookup can yield null, which the callers here turn into a fallback.
 */
#include "map/model/MapLayout.h"

#include "engine/core/Log.h"
#include "player/state/GamePlayer.h"
#include "tables/TableData.h"

namespace dusk::MapLayout {

Lines<Line> All() {
    const GamePlayer& player = GamePlayer::Instance();
    Lines<Line> lines = Table<MapRelationTable>().GetMapRelationData(player.GameLevel(), player.MapRandomIndex());
    if (lines.empty()) Log::Error("获取当前随机的地图关系为空!");
    return lines;
}

const Line* Point(int pointID) {
    const GamePlayer& player = GamePlayer::Instance();
    return Table<MapRelationTable>().GetLineByPointID(player.GameLevel(), pointID, player.MapRandomIndex());
}

const Line* Main(int mainID) {
    const GamePlayer& player = GamePlayer::Instance();
    return Table<MapRelationTable>().GetLineByMainID(player.GameLevel(), mainID, player.MapRandomIndex());
}

const Line& ParentOf(const Line& line) {
    // The cast drops the fraction: a branch at 2.5 looks up main point 2.
    const Line* main = Main(static_cast<int>(line.BelongPointID));
    return main ? *main : line;
}

int StartPointID() {
    const Line* start = Main(1);
    return start ? start->PointID : 0;
}

int ExitCount(const Line& dungeon) { return std::max(1, static_cast<int>(Rears(dungeon).size())); }

int BranchKey(float belongPointID) {
    // In single precision: widened first, 2.3 would give 22.
    const float tenths = belongPointID * 10.f;
    return static_cast<int>(tenths);
}

}  // namespace dusk::MapLayout
