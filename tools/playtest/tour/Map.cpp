/*
 * Pictures the chapter maps, the stretches of road along them, the short effects shown over them
 * and the window of a forking point. The stops share three helpers, and each begins with a jump to
 * its chapter, some with a lambda that places the player on a given point. Effects are left to
 * close before the next step, so that no picture catches the one before.
 */
#include "playtest/Map.h"

#include "engine/input/HitTest.h"
#include "map/model/MapLayout.h"
#include "map/view/MapSwitchEffectUICtrl.h"
#include "player/state/GamePlayer.h"
#include "playtest/Tour.h"

namespace dusk {
namespace {

// Taps the first open point. The wait must come first, as `front()` of an empty list is undefined.
void TapOpenPoint(Tour& tour) {
    tour.Until([] { return !OpenPoints().empty(); }, "an open point");
    tour.Tap(OpenPoints().front().node);
}

// Takes two pictures, the bare map under `name` and the chapter's title over it under `name` +
// "Title".
void ShowChapter(Tour& tour, int level, const std::string& name) {
    JumpToChapter(tour, level);
    tour.Picture(name);
    BaseUI::ShowPage<MapSwitchEffectUICtrl>();
    tour.Picture(name + "Title", 2);
    tour.UntilClosed("MapSwitchEffectUI");
}

void ShowRoad(Tour& tour, int level, int pointID, const std::string& name) {
    JumpToChapter(tour, level, [pointID] { StandAt(pointID); });
    tour.Picture(name);
}

}  // namespace

DUSK_TOUR_STOP(MapNorth) {
    ShowChapter(tour, 1, "MapNorth");
    for (const auto& [id, name] :
         {std::pair(1, "MapRest"), std::pair(2, "MapWheel"), std::pair(3, "MapSpring"), std::pair(8, "MapJump")}) {
        // These effects share the window of the chapter title, so each has to close before the
        // next is shown.
        MapSwitchEffectUICtrl::ShowEffect(id);
        tour.Picture(name, 0.8f);
        tour.UntilClosed("MapSwitchEffectUI");
    }
}

DUSK_TOUR_STOP(MapNorthForest) { ShowRoad(tour, 1, 7, "MapNorthForest"); }
DUSK_TOUR_STOP(MapNorthHighland) { ShowRoad(tour, 1, 11, "MapNorthHighland"); }
DUSK_TOUR_STOP(MapNorthWorldTree) { ShowRoad(tour, 1, 14, "MapNorthWorldTree"); }
DUSK_TOUR_STOP(MapGreece) { ShowChapter(tour, 2, "MapGreece"); }
DUSK_TOUR_STOP(MapGreeceIsles) { ShowRoad(tour, 2, 8, "MapGreeceIsles"); }
DUSK_TOUR_STOP(MapGreeceOlympus) { ShowRoad(tour, 2, 15, "MapGreeceOlympus"); }
DUSK_TOUR_STOP(MapJudgment) { ShowChapter(tour, 3, "MapJudgment"); }

DUSK_TOUR_STOP(MapDungeon) {
    JumpToChapter(tour, 1, [] {
        const auto isFork = [](const MapRelationLine* line) { return line->RearID2 > 0; };
        const Lines<MapRelationLine> layout = MapLayout::All();
        // Stands one point before the first line that has a second way on: if that line is point
        // 5, the player stands on 4. The layout must hold such a fork, since the result of the
        // search is used directly.
        StandAt((*std::ranges::find_if(layout, isFork))->PointID - 1);
    });
    TapOpenPoint(tour);
    tour.Visit("DuplicatePointUI", 2);
    // The node is looked up only after the window has been visited, because it does not exist
    // before then.
    tour.Press(ScreenCenterOf(*FindNode("DuplicatePointUI/Point3")));
    tour.Picture("MapDungeonTips");
    tour.Release();
}

DUSK_TOUR_STOP(MapJudgmentRuin) {
    JumpToChapter(tour, 3, [] { StandAt(1); });
    tour.Picture("MapJudgmentWays");
    TapOpenPoint(tour);
    tour.UntilWindow("DuplicatePointUI");
    tour.Picture("MapJudgmentRuin", 2);
}

}  // namespace dusk
