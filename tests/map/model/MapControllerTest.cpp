/*
 * Plays runs on a small map through the map controller, with a fake scene and fake screens in
 * place of the real ones. The tables are set first, then a run is started and the scene opened,
 * which makes the controller deal events to the points. Tests then tap points by posting messages,
 * close the screen that was asked for, and look at the current point, the messages heard and the
 * screens asked. Many of them save, restart and open the scene again to check that a continued run
 * stands where it was left.
 */
#include "map/model/MapController.h"

#include "framework/core/UIMsgMgr.h"
#include "map/model/MapLayout.h"
#include "support/models/FakeMapScreens.h"
#include "support/models/PlayerTest.h"
#include "tables/TableData.h"

#include <set>

namespace dusk {
namespace {

using Asked = std::vector<std::string>;
using Ids = std::vector<int>;

/// A scene whose point n stands at (n, 0), and which notes the messages that a scene or a dungeon would hear.
struct FakeScene : Object, IMapSceneMgr, IMapCameraAdapter {
    // The calls below that take a delegate drop it without running it, so no test may wait for
    // what the controller passes there.
    void ShowMap() override {}
    void InitCameraScreen() override {}
    void ResetMap() override {}
    // With points in a row at their own numbers, a camera position can be read as a mean of point
    // ids.
    Vec2 GetMapPointPosition(int pointID) const override { return {pointID, 0}; }
    void ShowMapPointFocus(int, Delegate<>) override {}
    void ShowMapPointUnFocus(int, Delegate<>) override {}
    void LinkHighlightTween(const MapPointData&, int, Delegate<>) override {}
    void AdaptStartPointScreen(Vec2, Delegate<>) override {}
    void AdaptMapCameraPosition(Vec2 position, const Any&, Delegate<>) override { camera = position; }
    void Hear(int id, const Any&, const Any&) { heard.push_back(id); }

    Vec2 camera{0};
    Ids heard;
};

// 1, 2 and 4 are dealt, 3 is a dungeon with a branch 6-7 beside 4, and 5 is the boss.
constexpr char kRoad[] = R"([
    {"PointID": 1, "MainID": 1, "BelongPointID": 1, "RearID1": 2},
    {"PointID": 2, "MainID": 2, "BelongPointID": 2, "RearID1": 3},
    {"PointID": 3, "MainID": 3, "BelongPointID": 3, "RearID1": 4, "RearID2": 6, "IsDungeon": 1, "AllocateEventID": 2, "PointLv": 2},
    {"PointID": 6, "BelongPointID": 3.1, "RearID1": 7, "IsBranch": 1, "AllocateEventID": 5},
    {"PointID": 7, "BelongPointID": 3.3, "TransferID": 4, "IsBranch": 1, "AllocateEventID": 1},
    {"PointID": 4, "MainID": 4, "BelongPointID": 4, "RearID1": 5},
    {"PointID": 5, "MainID": 5, "BelongPointID": 5, "AllocateEventID": 9}])";

class MapControllerTest : public PlayerTest {
protected:
    MapControllerTest() {
        SetMapTables();
        StartRun();
        OpenScene();
    }

    static MapController& Map() { return MapController::Instance(); }

    // The counted rows make a pool of 2 + boxes + 1 events, which is 4 by default. Point 7 takes
    // one 101 through its AllocateEventID, and the other three go to points 1, 2 and 4. The rows
    // without an EventNum are given to points by their AllocateEventID.
    static void SetMapTables(int boxes = 1) {
        std::string events, inner;
        for (int level = 1; level <= 3; ++level) {
            events += fmt::format(R"({{"ID": {0}, "EventType": 1, "EventTypeID": 1, "EventNum": 2, "EventID": 101}},
                {{"ID": {0}, "EventType": 2, "EventTypeID": 3, "EventNum": {1}, "EventID": 201}},
                {{"ID": {0}, "EventType": 5, "EventTypeID": 4, "EventNum": 1, "EventID": 501}},
                {{"ID": {0}, "EventType": 3, "EventTypeID": 2, "EventID": 301}},
                {{"ID": {0}, "EventType": 91, "EventTypeID": 5, "EventID": 911}},
                {{"ID": {0}, "EventType": 1, "EventTypeID": 9, "EventID": 109}},)",
                                  level, boxes);
            inner += fmt::format(R"({{"ID": {}, "EventType": 4, "EventID": 401, "Probability": 1}},)", level);
        }
        // Cuts the comma after the last row, which JSON does not allow.
        const auto array = [](const std::string& rows) { return "[" + rows.substr(0, rows.size() - 1) + "]"; };
        SetTable("MapEventNumTable", array(events));
        SetTable("DuplicateEventTable", array(inner));
        SetTable("MapRelationMain1Table", kRoad);
        SetTable("MapRelationMain2Table", kRoad);
        // The last chapter has a layout for each day: here the same road twice.
        std::string secondDay = kRoad;
        // A changed record begins with LinkID, so the search cannot match it a second time.
        for (std::size_t at = 0; (at = secondDay.find("{\"PointID\"", at)) != std::string::npos; at += 12) {
            secondDay.insert(at + 1, "\"LinkID\": 2, ");
        }
        // Joins two arrays into one. sizeof counts the closing zero, so taking off 2 drops the
        // final bracket of the first, and substr(1) drops the opening bracket of the second.
        SetTable("MapRelationMain3Table", std::string(kRoad).substr(0, sizeof(kRoad) - 2) + "," + secondDay.substr(1));
        // One dungeon layout: from slot 1 through 11 and 12 to the two exits, slots 2 and 3.
        SetTable("DuplicateRelationTable", R"([{"EndPointCount": 2, "LinkID": 1, "PointID": 1, "RearID1": 11},
            {"EndPointCount": 2, "LinkID": 1, "PointID": 11, "RearID1": 12},
            {"EndPointCount": 2, "LinkID": 1, "PointID": 12, "RearID1": 2, "RearID2": 3}])");
        SetTable("MonsterEventTable",
                 R"([{"ID": 101, "PointLv": 1, "MonsterType": 1}, {"ID": 109, "PointLv": 1, "MonsterType": 3}])");
        SetTable("Level3FuncTable", R"([{"Day": 1}])");
        MapRelationTable::InitTable();
    }

    void OpenScene() {
        // New screens on each opening, so their list of requests starts empty, while the messages
        // heard by the scene are kept.
        mScreens = std::make_shared<FakeMapScreens>();
        Services::Install<IMapScreens>(mScreens);
        Map().mapSceneMgr = {&mScene, mScene};
        Map().mapCameraAdapter = {&mScene, mScene};
        for (int id : {MsgDef::REFRESH_MAP_UI_POINT, MsgDef::REFRESH_DUPLICATE_UI_POINT,
                       MsgDef::DUPLICATE_POINT_UI_HIDE_WINDOW}) {
            UIMsgMgr::Instance().AttachListener(id, {&mScene, &FakeScene::Hear});
        }
        // Comes last because it may ask for a screen at once, as when a saved run stands in a
        // dungeon or a night.
        Map().StartPrepare();
    }
    void Restart() {
        // The tables have to be set again as part of the restart.
        PlayerTest::Restart([] { SetMapTables(); });
    }
    void SaveAndContinue() {
        Player().SaveGameData();
        Restart();
        OpenScene();
    }
    // Jumps to the level without playing the ones before it, and has the map data made anew for
    // it.
    void GoToLevel(int level) {
        Player().PlayerData().GameLevel = level;
        Map().ResetMapData();
    }

    static MapPointPtr World(int id) { return Map().GetMapPointDataByPointID(id); }
    // A slot inside the dungeon that starts at world point 3.
    static MapPointPtr Inner(int slot) { return Map().GetPointDataByID(slot, MapType::Duplicate, 3); }
    static void Post(int message, MapPointPtr point) {
        UIMsgMgr::Instance().DispatchMessage(message, point);
        Step(4);
    }
    static void Tap(MapPointPtr point) { Post(MsgDef::MAP_POINT_CLICK, std::move(point)); }
    // Closing the screen is what makes a tapped point count as played. A tap alone leaves the
    // current point unchanged.
    void Play(MapPointPtr point) {
        Tap(std::move(point));
        mScreens->Close();
        Step(2);
    }
    // The tap asks for the dungeon screen, and the second call prepares the points inside.
    static void EnterDungeon() {
        Tap(World(3));
        Map().PrepareDuplicateStartPoint(World(3));
    }
    static Ids Dealt() { return {World(1)->EventID, World(2)->EventID, World(4)->EventID}; }

    FakeScene mScene;
    std::shared_ptr<FakeMapScreens> mScreens;
};

TEST_F(MapControllerTest, DealsThePoolLessTheFixedEventsAndAlwaysAlike) {
    const Ids dealt = Dealt();
    // Compared as multisets, because which point gets which event depends on the run.
    EXPECT_EQ(std::multiset(dealt.begin(), dealt.end()), std::multiset({101, 201, 501}));
    EXPECT_EQ(World(3)->GetPointType(), MapPointType::Duplicate);
    EXPECT_EQ(World(7)->GetPointType(), MapPointType::Branch);
    EXPECT_EQ(World(5)->GetPointType(), MapPointType::Boss);
    SaveAndContinue();
    EXPECT_EQ(Dealt(), dealt);

    std::set<Ids> deals;
    for (int second = 0; second < 20; ++second) {
        // The deal follows from the start time of the run. Three different events have 6 orders,
        // and 20 start times must show more than 3 of them.
        Player().PlayerData().GameStartTime = fmt::format("12:00:{}", second);
        Map().StartPrepare();
        deals.insert(Dealt());
    }
    EXPECT_GT(deals.size(), 3);
}

TEST_F(MapControllerTest, APoolOfTheWrongSizeStillGivesEveryPointALastingEvent) {
    // Three points need an event from the pool. With 0 boxes just 2 are left after point 7 has
    // taken its own, and with 4 boxes there are 6.
    for (int boxes : {0, 4}) {
        SetMapTables(boxes);
        Map().StartPrepare();
        const Ids dealt = Dealt();
        EXPECT_EQ(std::ranges::count(dealt, 0), 0);
        // A second preparation must not deal again, even where the pool did not fit.
        Map().StartPrepare();
        EXPECT_EQ(Dealt(), dealt);
    }
}

TEST_F(MapControllerTest, APlayedPointBecomesCurrentAndIsSaved) {
    Tap(World(1));
    EXPECT_EQ(Map().GetCurPointID(), 0);
    mScreens->Close();
    Step();
    EXPECT_EQ(mScene.heard, Ids{MsgDef::REFRESH_MAP_UI_POINT});
    // Restarts without saving first, so the point must have been stored when it was played.
    Restart();
    EXPECT_EQ(Player().MapPointID(), 1);
}

TEST_F(MapControllerTest, OnlyTheEndOfABranchTransfers) {
    Play(World(6));
    EXPECT_EQ(mScreens->asked, Asked{"story 1"});
    EXPECT_EQ(Map().TranslateID(), 0);
    Play(World(7));
    EXPECT_EQ(Map().TranslateID(), 4);
    // Playing a point that has no TransferID clears the transfer left by point 7.
    Play(World(4));
    EXPECT_EQ(Map().TranslateID(), 0);
    // The float 2.3f lies slightly below 2.3, so cutting off the decimals of its tenfold could
    // give 22. The key has to be 23.
    EXPECT_EQ(MapLayout::BranchKey(2.3f), 23);
}

TEST_F(MapControllerTest, SpentOptionsSurviveALoad) {
    Tap(World(1));
    World(1)->AddEventSelectTipOptioin(4);
    SaveAndContinue();
    Tap(World(1));
    EXPECT_EQ(Map().GetUsingPointData()->eventSelectTipOptions, Ids{4});
    // The spent options belong to the point they were used on, and another point starts with none.
    Tap(World(2));
    EXPECT_EQ(Map().GetUsingPointData()->eventSelectTipOptions, Ids{});
}

TEST_F(MapControllerTest, ADungeonHoldsItsFixedEventAndIsReopenedAfterALoad) {
    EnterDungeon();
    EXPECT_EQ(mScreens->asked, Asked{"dungeon"});
    const Ids events{Inner(11)->EventID, Inner(12)->EventID};
    // 301 is the event fixed for point 3 and 401 comes from the dungeon's own table. Either slot
    // may hold either one.
    EXPECT_EQ(std::set(events.begin(), events.end()), std::set({301, 401}));
    // The level is that of world point 3, where the dungeon starts.
    EXPECT_EQ(Inner(12)->PointLv, 2);
    // The second exit leads to the second way on from point 3, its RearID2.
    EXPECT_EQ(Inner(DungeonSlot::SecondExit)->PointID, 6);

    Play(Inner(11));
    EXPECT_EQ(mScene.heard, Ids{MsgDef::REFRESH_DUPLICATE_UI_POINT});
    SaveAndContinue();
    EXPECT_EQ(mScreens->asked, Asked{"dungeon"});
    EXPECT_EQ(Map().GetChallengedDuplicatePoint(), Ids{11});
    // Preparing the dungeon again after the load must give the same events in the same slots.
    Map().PrepareDuplicateStartPoint(World(3));
    EXPECT_EQ((Ids{Inner(11)->EventID, Inner(12)->EventID}), events);
}

TEST_F(MapControllerTest, ADungeonIsKeptUnderTheSeedThatLaidItOut) {
    SetTable("DuplicateRelationTable", R"([{"EndPointCount": 2, "LinkID": 1, "PointID": 1, "RearID1": 11},
        {"EndPointCount": 2, "LinkID": 1, "PointID": 11, "RearID1": 2, "RearID2": 3},
        {"EndPointCount": 2, "LinkID": 2, "PointID": 1, "RearID1": 21},
        {"EndPointCount": 2, "LinkID": 2, "PointID": 21, "RearID1": 2, "RearID2": 3}])");
    // The two layouts differ in their inner slot, and the seed picks between them: an even seed
    // gives 11 and an odd one 21.
    const auto innerSlot = [](int seed) { return seed % 2 == 0 ? 11 : 21; };
    EnterDungeon();
    const int seed = Player().DuplicateRandomIndex();
    ASSERT_TRUE(Inner(innerSlot(seed)));

    // As a seed left behind by another dungeon would.
    Player().SetDuplicateRandomIndex(seed ^ 1);
    Map().PrepareDuplicateStartPoint(World(3));
    EXPECT_TRUE(Inner(innerSlot(seed ^ 1)));
    EXPECT_EQ(Inner(DungeonSlot::SecondExit)->PointID, 6);
    Player().SetDuplicateRandomIndex(seed);
    // Nothing is prepared again here: the first layout is still there under its own seed.
    EXPECT_TRUE(Inner(innerSlot(seed)));
}

TEST_F(MapControllerTest, AWorldPointTappedWhileADungeonOpensIsIgnored) {
    GoToLevel(3);
    EnterDungeon();
    const int start = Map().GetDuplicateStartPointID();
    Post(MsgDef::MAP_POINT_CLICK, Map().GetMapPointDataByPointID(1));
    EXPECT_EQ(Map().GetDuplicateStartPointID(), start);
    EXPECT_EQ(Map().GetUsingPointID(), start);
}

TEST_F(MapControllerTest, AnExitLeavesTheDungeonForItsWorldPoint) {
    EnterDungeon();
    Play(Inner(11));
    mScene.heard.clear();
    const MapPointPtr exit = Inner(DungeonSlot::SecondExit);
    Post(MsgDef::SELECT_DUPLICATE_END_POINT, exit);
    // The exit is chosen twice, but the messages below are heard once.
    Post(MsgDef::SELECT_DUPLICATE_END_POINT, exit);

    EXPECT_EQ(mScene.heard, (Ids{MsgDef::DUPLICATE_POINT_UI_HIDE_WINDOW, MsgDef::REFRESH_MAP_UI_POINT}));
    // The dungeon's own point is now the played one, and the world point behind the exit is the
    // one in use.
    EXPECT_EQ(Map().GetCurPointID(), 3);
    EXPECT_EQ(Map().GetUsingPointData(), World(6));
    EXPECT_EQ(Player().DuplicateRandomIndex(), -1);
    EXPECT_EQ(Map().GetChallengedDuplicatePoint(), Ids{});
    // Midway between point 3 at 3 and point 6 at 6.
    EXPECT_EQ(mScene.camera, Vec2(4.5f, 0));
}

TEST_F(MapControllerTest, AnExitToAPointWithoutARecordLeavesTheRunInTheDungeon) {
    for (const int level : {1, MapLayout::JudgmentLevel}) {
        GoToLevel(level);
        EnterDungeon();
        const MapPointPtr exit = Inner(DungeonSlot::FirstExit);
        MapController::PointTable points = Map().GetMapPointDataDict();
        // Takes away the world point behind the exit, so leaving has nowhere to go.
        points.erase(exit->PointID);
        Map().RefreshMapPointDataDict(std::move(points));
        // Entering the dungeon has already asked for a screen, so both lists are emptied to show
        // that the refused exit adds nothing.
        mScene.heard.clear();
        mScreens->asked.clear();
        Post(MsgDef::SELECT_DUPLICATE_END_POINT, exit);

        EXPECT_EQ(Map().GetDuplicateStartPointID(), 3);
        EXPECT_EQ(Map().GetUsingPointID(), 3);
        EXPECT_EQ(mScene.heard, Ids{});
        EXPECT_EQ(mScreens->asked, Asked{});
    }
}

// The camera frames a point with its first two ways, a 0 between them counted as the point at the origin, and never a
// third.
TEST_F(MapControllerTest, TheCameraFramesAPointWithItsFirstTwoWays) {
    const std::string ways = R"("BelongPointID": 2, "RearID1": 3)";
    for (const auto& [rears, x] :
         {std::pair(R"("RearID1": 3, "RearID3": 4)", 2.5f), std::pair(R"("RearID2": 4, "RearID3": 6)", 3.f)}) {
        std::string road = kRoad;
        // If the text were no longer in the road, replace would throw out_of_range instead of
        // testing an unchanged road.
        road.replace(road.find(ways), ways.size(), std::string(R"("BelongPointID": 2, )") + rears);
        SetTable("MapRelationMain1Table", road);
        // 2.5 is midway between points 2 and 3, and 3 is midway between 2 and 4. The third way, 4
        // or 6, has no part in it.
        const Vec2 focus = Map().GetScreenFocusPosition(2);
        EXPECT_FLOAT_EQ(focus.x, x) << rears;
    }
}

TEST_F(MapControllerTest, ALookUpThatMissesIsToldOnceForEachId) {
    EnterDungeon();
    for (int time = 0; time < 3; ++time) {
        // The two ids take turns, so remembering just the last one told would not be enough to
        // keep each to a single line.
        for (const int id : {98, 99}) World(id);
        Map().GetPointDataByID(66, MapType::Duplicate, 3);
        Map().GetDuplicatePointData(4);
        Map().GetScreenFocusPosition(97);
    }
    for (const char* told :
         {"pointID：98", "pointID：99", "找不到相应数据，pointID：66", "startPointID：4", "clickPointID:97"}) {
        EXPECT_EQ(std::ranges::count_if(LoggedLines(),
                                        [told](const std::string& line) { return line.find(told) != line.npos; }),
                  1)
            << told;
    }
}

TEST_F(MapControllerTest, ABossLeadsToTheNextLevelWithNothingLeftOver) {
    Play(World(7));
    // Together with the transfer left by point 7, this gives the boss something to clear away.
    Map().DuplicatePointID = 11;
    Play(World(5));
    EXPECT_EQ(mScreens->asked.back(), "next map");
    EXPECT_EQ(Player().GameLevel(), 2);
    EXPECT_EQ(Player().MapLevel(), 1);
    EXPECT_EQ(Map().GetCurPointData(), nullptr);
    EXPECT_EQ(Map().TranslateID(), 0);
    EXPECT_EQ(Map().DuplicatePointID, 0);

    GoToLevel(3);
    Play(World(5));
    // Level 3 is the last, so its boss ends the game instead of leading to a next map.
    EXPECT_EQ(mScreens->asked.back(), "game pass");
}

TEST_F(MapControllerTest, ARunSavedAfterABossFellMovesOnWhenContinued) {
    Tap(World(5));
    // Saves the boss as beaten without closing its screen. Preparing again in the same session
    // must not move on yet, but a restarted run does.
    Map().SaveChallengedPoint();
    Map().StartPrepare();
    EXPECT_EQ(Player().GameLevel(), 1) << "the rewards are still being taken";

    SaveAndContinue();
    EXPECT_EQ(mScreens->asked, Asked{"next map"});
    EXPECT_EQ(Player().GameLevel(), 2);
}

TEST_F(MapControllerTest, ARunSavedInANightAlwaysHasAWayOn) {
    const auto reachNight = [this] {
        GoToLevel(3);
        EnterDungeon();
        // On level 3 the first exit brings a night instead of the next world point.
        Post(MsgDef::SELECT_DUPLICATE_END_POINT, Inner(DungeonSlot::FirstExit));
        EXPECT_EQ(mScreens->asked.back(), "night");
    };
    reachNight();
    SaveAndContinue();
    EXPECT_EQ(mScreens->asked, Asked{"night"});

    // Marks the night as done. The continued run then asks for no screen and starts a day with no
    // current point.
    Map().SaveChallengedPoint();
    SaveAndContinue();
    EXPECT_EQ(mScreens->asked, Asked{});
    EXPECT_EQ(Map().GetCurPointID(), 0) << "a new day";

    reachNight();
    Map().SaveChallengedPoint();
    EXPECT_FALSE(Map().IsLastLevel());
    // With the day set to 2, the same kind of save ends the game instead of starting another day.
    Player().SetGameDay(2);
    SaveAndContinue();
    EXPECT_EQ(mScreens->asked, Asked{"game pass"});
}

}  // namespace
}  // namespace dusk
