/*
 * Brings the game onto a chapter's map without playing up to it, and tells which points of that
 * map can be played next. JumpToChapter builds the run in GamePlayer, lets its callback alter it,
 * saves it and only then switches to the map activity; StandAt is meant for that callback.
 * OpenPoints reads the nodes of a map that is already showing.
 */
#include "playtest/Map.h"

#include <array>

#include "framework/windows/TransitionPlayer.h"
#include "map/model/MapController.h"
#include "map/view/chapters/MapPointView.h"
#include "map/view/dungeon/DuplicatePoint.h"
#include "player/activities/GameManager.h"
#include "player/state/GamePlayer.h"
#include "playtest/Home.h"

namespace dusk {

std::vector<ShownPoint> OpenPoints() {
    std::vector<ShownPoint> points;
    for (const Ref<Node>& node : FindNodes("PointRoot/MapPoint")) {
        MapPointPtr data;
        if (const auto view = node->GetComponent<MapPointView>()) {
            // The point that the run stands on leaves `data` null, so it is left out even if a tap
            // would reach it.
            const bool isCurrent = view->GetMapPointData()->PointID == MapController::Instance().GetCurPointID();
            if (!isCurrent) data = view->GetMapPointData();
        } else if (const auto inner = node->GetComponent<DuplicatePoint>(); inner && inner->IsReachable()) {
            data = inner->GetMapPointData();
        }
        if (data && FindTapPoint(node)) points.push_back({node, data});
    }
    return points;
}

void DealLongRules() {
    // Each can be upgraded, removed and copied, so that every carousel lists it.
    constexpr std::array kLongest{1515, 1320, 1207, 1404};
    for (std::size_t i = 0; i < kLongest.size(); ++i) {
        // The places are 1, 3, 5 and 7 as i goes from 0 to 3.
        GamePlayer::Instance().InsertCard(static_cast<int>(2 * i + 1), kLongest[i]);
    }
}

void JumpToChapter(Driver& driver, int level, const std::function<void()>& place) {
    constexpr int kStartingDeck = 1000001;
    EnterHome(driver);
    GamePlayer& player = GamePlayer::Instance();
    player.InitPlayerData(kStartingDeck);
    while (player.GameLevel() < level) player.GotoNextLevel();
    player.MarkStoryReaded();
    player.SetMapSwitchIndex(level);
    for (auto topic : {GuideTopic::FirstMission, GuideTopic::FirstBoxEvent, GuideTopic::PlayerState,
                       GuideTopic::CardState, GuideTopic::BossState}) {
        player.GameData().mListGuide.push_back(static_cast<int>(topic));
    }
    // Runs after the levels have advanced and before the save, so that the save comes after its
    // changes and the map is not yet open.
    if (place) place();
    player.SaveGameData();
    GameManager::Instance().ChangeActivity<MapActivity>();
    driver.Until([] { return FindNode("MapCamera") && !TransitionPlayer::Instance().IsPlaying(); }, "the map");
}

void StandAt(int pointID) {
    const auto point = std::make_shared<MapPointData>();
    point->PointID = point->BelongID = pointID;
    GamePlayer::Instance().SetUsingPointData(point);
    GamePlayer::Instance().SetUsingPointID(pointID);
    MapController::Instance().SaveChallengedPoint();
}

}  // namespace dusk
