#include "engine/input/HitTest.h"
#include "engine/render/Camera.h"
#include "engine/scene/Scenes.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "framework/core/UIMsgMgr.h"
#include "framework/windows/NetWindowsMgr.h"
#include "framework/windows/TransitionPlayer.h"
#include "map/model/MapController.h"
#include "map/model/MapLayout.h"
#include "map/view/Draggable.h"
#include "map/view/Known.h"
#include "map/view/MapSwitchEffectUICtrl.h"
#include "map/view/dungeon/DuplicatePointUICtrl.h"
#include "player/activities/GameManager.h"
#include "player/windows/run/GuideUICtrl.h"
#include "playtest/Map.h"
#include "support/driver/HomeTest.h"
#include "support/models/FakeMapScreens.h"
#include "support/tables/TestTables.h"

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <set>

namespace dusk {
namespace {

using Ids = std::vector<int>;

/// The real dungeon window, and no others.
struct DungeonOnly : FakeMapScreens {
    void ShowDungeon() override { BaseUI::ShowPage<DuplicatePointUICtrl>(); }
    void CloseDungeon() override { BaseUI::ClosePage<DuplicatePointUICtrl>(); }
};

class MapScenesTest : public HomeTest {
protected:
    static MapController& Map() { return MapController::Instance(); }
    static Vec2 CameraPosition() { return FindNode("MapCamera")->Position(); }

    void Enter(int level, const std::function<void()>& place = {}) {
        Start();
        Services::Install<IMapScreens>(mScreens = std::make_shared<DungeonOnly>());
        JumpToChapter(*this, level, place);
    }
    /// Finds a start time that gives the run that layout.
    static void UseLayout(int linkID) {
        for (int i = 0; MapLayout::All().front()->LinkID != linkID; ++i) {
            Player().PlayerData().GameStartTime = std::to_string(i);
        }
    }
    /// Enters the map anew, as the end of a battle or Continue does.
    void Reload(BattleResultEnum result) {
        Map().IsBattleWin = result;
        GameManager::Instance().ChangeActivity<MapActivity>();
        Until([] { return !TransitionPlayer::Instance().IsPlaying(); }, "the curtain");
    }

    Ids Open() {
        Wait(3);
        Ids ids;
        for (const ShownPoint& point : OpenPoints()) ids.push_back(point.data->PointID);
        return ids;
    }
    /// Takes the lowest way, and a dungeon's exit to a branch as soon as it is open.
    MapPointPtr TapOnward() {
        Until([] { return !OpenPoints().empty(); }, "an open point");
        const std::vector<ShownPoint> ways = OpenPoints();
        const ShownPoint point = ways.front().data->GetPointType() == MapPointType::Branch ? ways.front() : ways.back();
        Tap(point.node);
        if (point.data->IsDuplicateEndPoint) {
            UntilClosed("DuplicatePointUI");
        } else if (point.data->GetPointType() == MapPointType::Duplicate) {
            UntilWindow("DuplicatePointUI");
        } else {
            Until([this] { return mScreens->IsPointInPlay(); }, "the event");
        }
        return point.data;
    }
    /// Walks the road of the level to its boss, and gives the world points played. The scene is reloaded after each
    /// monster, as by a won battle, and after every other point from `firstStep` on, as by Continue.
    std::set<int> WalkToTheBoss(int firstStep) {
        const int level = Player().GameLevel();
        std::set<int> played;
        for (int step = firstStep; Player().GameLevel() == level; ++step) {
            const MapPointPtr point = TapOnward();
            if (!point->IsDuplicatePoint) EXPECT_TRUE(played.insert(point->PointID).second) << point->PointID;
            if (!mScreens->IsPointInPlay()) continue;

            if (point->CurEventType == EventEnum::Monster) {
                Map().SaveChallengedPoint();
                Reload(BattleResultEnum::Win);
            }
            mScreens->Close();
            Step(3);
            if (step % 2 == 0 && Player().GameLevel() == level) Reload(BattleResultEnum::None);
        }
        EXPECT_EQ(mScreens->asked.back(), "next map");
        return played;
    }

    std::shared_ptr<DungeonOnly> mScreens;
};

class MapRoadTest : public MapScenesTest, public testing::WithParamInterface<std::tuple<int, int>> {};

TEST_P(MapRoadTest, CanBeWalkedToTheBossThroughEveryBranch) {
    const auto [level, linkID] = GetParam();
    Enter(level, [linkID] { UseLayout(linkID); });
    const std::size_t pointCount = MapLayout::All().size();
    EXPECT_EQ(WalkToTheBoss(linkID).size(), pointCount);
}

INSTANTIATE_TEST_SUITE_P(Layouts, MapRoadTest, testing::Combine(testing::Values(1, 2), testing::Values(1, 2, 3)));

TEST_F(MapScenesTest, TheCamerasKeepToTheirMaps) {
    Enter(1);
    for (const auto [y, band] : {std::pair(20.f, 16.2f), std::pair(-3.f, 5.4f), std::pair(50.f, 5.4f)}) {
        Map().StartAdapterScreen({0, y});
        EXPECT_LT(glm::distance(CameraPosition(), Vec2(9.6f, band)), 0.01f) << y;
    }
    Enter(2);
    Map().StartAdapterScreen({15, -8});
    EXPECT_LT(glm::distance(CameraPosition(), Vec2(9.59f, -5.4f)), 0.01f);

    Scope owner;
    bool hasArrived = false;
    Map().AdapterMapCameraPosition({15, -8}, true, {&owner, [&] { hasArrived = true; }});
    EXPECT_TRUE(hasArrived);
}

TEST_F(MapScenesTest, ABattleExitHoldsTheWayBackOnlyOnce) {
    Enter(2, [] {
        StandAt(4);
        Map().IsBattleExit = true;
    });
    Reload(BattleResultEnum::None);
    EXPECT_EQ(Open(), Ids{5});
}

TEST_F(MapScenesTest, ADungeonTakesOneTapAtATime) {
    Enter(3, [] { StandAt(1); });
    Map().DuplicatePointID = 31;
    TapOnward();
    while (Open().size() < 2) {
        TapOnward();
        mScreens->Close();
    }
    mScreens->asked.clear();
    const std::vector<ShownPoint> ways = OpenPoints();
    for (const ShownPoint& way : ways) TapAt(ScreenCenterOf(*way.node));
    Wait(1);
    EXPECT_EQ(mScreens->asked.size(), 1);
    EXPECT_EQ(Map().GetUsingPointID(), ways.front().data->PointID);
}

TEST_F(MapScenesTest, ADungeonSlotWithoutARecordIsLeftOutOfTheWindow) {
    Enter(3, [] { StandAt(1); });
    TapOnward();
    MapController::DungeonTable dungeons = Map().GetDuplicatePointDataDict();
    ASSERT_EQ(dungeons.size(), 1u);
    dungeons.begin()->second.erase(DungeonSlot::FirstExit);
    Map().RefreshDuplicatePointDataDict(std::move(dungeons));

    // Built again, as the chapter scene does after a battle.
    BaseUI::ShowPage<DuplicatePointUICtrl>();
    Wait(2);
    EXPECT_FALSE(FindNode("DuplicatePointUI/Point2/MapPoint"));
    EXPECT_TRUE(FindNode("DuplicatePointUI/Point1/MapPoint"));
    EXPECT_FALSE(OpenPoints().empty());
}

// The first road of the North with a way to a point that it lacks, and its first branch moved to a point that the
// scene has no slot for: each is told once, and the road still runs through that branch to the boss.
TEST_F(MapScenesTest, ABrokenLayoutIsToldOnceAndStillLeadsToTheBoss) {
    using Json = nlohmann::ordered_json;
    Json rows = Json::parse(
        std::ifstream(std::filesystem::path(DUSK_SOURCE_DIR) / "content/tables/MapRelationMain1Table/north.json"));
    for (Json& row : rows) {
        if (row["LinkID"] != 1) continue;
        if (row["PointID"] == 2) row["RearID2"] = 77;
        if (row["PointID"] == 16) row["PointID"] = 40;
        if (row.value("RearID2", 0) == 16) row["RearID2"] = 40;
    }
    std::map<std::string, int> told;
    const Log::Listener listener([&](Log::Level, std::string_view line) {
        for (const char* news : {"point 2 leads to point 77", "no slot for map point 40"}) {
            if (line.find(news) != std::string_view::npos) ++told[news];
        }
    });
    Enter(1, [&] {
        SetTable("MapRelationMain1Table", rows.dump());
        UseLayout(1);
    });
    EXPECT_TRUE(WalkToTheBoss(2).contains(40));
    EXPECT_EQ(told, (std::map<std::string, int>{{"no slot for map point 40", 1}, {"point 2 leads to point 77", 1}}));
}

// The first road of the North with a third way from its start, and its second point's first way dropped: the scene
// opens only the first two ways of a point, a 0 between them included, and the road still leads to the boss.
TEST_F(MapScenesTest, EachWayKeepsItsColumnAndOnlyTheFirstTwoAreOpened) {
    using Json = nlohmann::ordered_json;
    Json rows = Json::parse(
        std::ifstream(std::filesystem::path(DUSK_SOURCE_DIR) / "content/tables/MapRelationMain1Table/north.json"));
    for (Json& row : rows) {
        if (row["LinkID"] == 1 && row["PointID"] == 1) row["RearID3"] = 5;
        if (row["LinkID"] == 1 && row["PointID"] == 2) row["RearID2"] = std::exchange(row["RearID1"], 77);
    }
    Enter(1, [&] {
        SetTable("MapRelationMain1Table", rows.dump());
        UseLayout(1);
    });
    EXPECT_EQ(MapLayout::Point(2)->RearID1, 0);
    for (const auto& [played, next] : {std::pair(1, 2), std::pair(2, 3)}) {
        EXPECT_EQ(TapOnward()->PointID, played);
        mScreens->Close();
        Step(3);
        EXPECT_EQ(Open(), Ids{next}) << played;
    }
    EXPECT_FALSE(FindNode("1_5")) << "the third way is not drawn";
    EXPECT_TRUE(WalkToTheBoss(3).contains(15));
}

// A view that the map's views lack breaks what the tables' load promises: the look-up still throws, to the frame
// loop's net, but the log says which point, once a launch.
TEST(MapViews, AMissNamesItsPointOnceAndThrows) {
    struct Missed {};
    const std::map<int, int> views{{1, 10}};
    std::vector<std::string> told;
    const Log::Listener listener([&](Log::Level, std::string_view line) { told.emplace_back(line); });
    EXPECT_EQ(Known<Missed>(views, 1, "view", 1), 10);
    for (int time = 0; time < 2; ++time) EXPECT_THROW(Known<Missed>(views, 99, "view", 99), std::out_of_range);
    EXPECT_EQ(told, std::vector<std::string>{"the map has no view for point 99"});
    Services::Shutdown();
}

TEST_F(MapScenesTest, EveryDayOfTheJudgmentLeadsToItsNight) {
    Enter(3);
    for (int day = 1; day <= Player().GameTotalDay(); ++day) {
        EXPECT_EQ(Open(), Ids{1});
        while (!TapOnward()->IsDuplicateEndPoint) mScreens->Close();
        EXPECT_EQ(mScreens->asked.back(), "night");
        Player().SetGameDay(day + 1);
        Map().ResetMapData();
        mScreens->Close();
    }
}

TEST_F(MapScenesTest, TheJudgmentOffersOnlyTheNextPointsAndTakesOneTap) {
    Enter(3, [] { StandAt(1); });
    Player().IsBabelTowerBattle = true;
    Scope starter;
    mScreens->ShowEvent(nullptr, {&starter, [] {}});
    Reload(BattleResultEnum::Win);
    mScreens->Close();
    mScreens->asked.clear();
    EXPECT_EQ(Open(), (Ids{2, 3, 4}));

    for (const char* name : {"Point3", "Point2", "TheTowerOfBabel"}) TapAt(ScreenCenterOf(*FindNode(name)));
    Wait(3);
    EXPECT_EQ(Map().GetDuplicateStartPointID(), 3);
    EXPECT_TRUE(mScreens->asked.empty());
}

TEST_F(MapScenesTest, TheTowerOpensOnceARunUntilItIsComplete) {
    Enter(3);
    SetTable("Level3BabelTowerMissionTable",
             fmt::format(R"([{{"Layer": {0}}}, {{"Layer": {1}, "Title": "map_market"}}])",
                         Player().GetBabelTowerLayer(), Player().GetBabelTowerLayer() + 1));
    Tap("TheTowerOfBabel");
    Player().UpdateBabelTowerLayer();
    UIMsgMgr::Instance().DispatchMessage(MsgDef::BABEL_BUILD_SUCCESSED);
    UntilText("one floor higher");
    EXPECT_EQ(TextOf("TxtTowerOfBabel"), "Ash Market");

    Tap("TheTowerOfBabel");
    UntilText("Return on the next");
    Player().UpdateBabelTowerLayer();
    Tap("TheTowerOfBabel");
    UntilText("Nothing is left to build");
    EXPECT_EQ(mScreens->asked, std::vector<std::string>{"tower"});
}

TEST_F(MapScenesTest, TheEffectWindowClosesEvenWithoutItsEffect) {
    Enter(1);
    BaseUI::ShowPage<MapSwitchEffectUICtrl>(MapSwitchEffectUICtrl::EffectConfig{"Missing", 1});
    UntilWindow("MapSwitchEffectUI");
    EXPECT_TRUE(OpenPoints().empty());
    EXPECT_EQ(Open(), Ids{1});
}

// The snow of a chapter move can reveal the first box, whose tutorial then waits for the snow to end.
TEST_F(MapScenesTest, ATutorialOpenedDuringTheEffectComesUpWhenItEnds) {
    Enter(1);
    std::erase(Player().GameData().mListGuide, static_cast<int>(GuideTopic::FirstBoxEvent));
    std::vector<std::string> errors;
    const Log::Listener listener([&errors](Log::Level level, std::string_view line) {
        if (level >= Log::Level::Warn) errors.emplace_back(line);
    });
    MapSwitchEffectUICtrl::ShowEffect(8);
    Step(5);
    Player().CheckGuide(GuideTopic::FirstBoxEvent);
    UntilWindow("GuideUI");
    EXPECT_EQ(NetWindowsMgr::Instance().Stack().Top(), BaseUI::FindWindow<MapSwitchEffectUICtrl>());
    UntilClosed("MapSwitchEffectUI");
    Until([] { return BaseUI::GetWindow<GuideUICtrl>() != nullptr; }, "the tutorial on top");
    Tap("GuideUI/BtnConfirm");
    UntilClosed("GuideUI");
    EXPECT_EQ(errors, std::vector<std::string>{});
}

// Dimmed, they would still run into what the window shows.
TEST_F(MapScenesTest, TheEffectWindowClearsTheMapOfItsNamesAndBars) {
    Enter(3);
    Wait(1);
    const Ref<CanvasGroup> names = FindNode("TxtCanvas")->GetComponent<CanvasGroup>();
    const Ref<Node> info = FindNode("PlayerInfoUI/Root"), health = FindNode("PlayerBloodUI/Root");
    const auto isClear = [&] { return names->alpha == 0 && !info->IsActiveSelf() && !health->IsActiveSelf(); };
    EXPECT_EQ(names->alpha, 1);
    EXPECT_FALSE(isClear());

    BaseUI::ShowPage<MapSwitchEffectUICtrl>(MapSwitchEffectUICtrl::EffectConfig{"Missing", 0});
    UntilWindow("MapSwitchEffectUI");
    Wait(1);
    EXPECT_TRUE(isClear());

    BaseUI::ClosePage<MapSwitchEffectUICtrl>();
    UntilClosed("MapSwitchEffectUI");
    Wait(1);
    EXPECT_EQ(names->alpha, 1);
    EXPECT_TRUE(info->IsActiveSelf() && health->IsActiveSelf());
}

TEST_F(MapScenesTest, ADraggedPanelStopsAtItsEdge) {
    Enter(1);
    BaseUI::ShowPage<MapSwitchEffectUICtrl>(MapSwitchEffectUICtrl::EffectConfig{"Missing", 0});
    UntilWindow("MapSwitchEffectUI");
    const Ref<Node> panel = Node::Create("Panel", FindNode("MapSwitchEffectUI"));
    panel->SetSize({2120, 1080});
    panel->AddComponent<Image>();
    panel->AddComponent<Draggable>();
    DragBy({960, 540}, {300, 200});
    EXPECT_EQ(panel->LocalPosition(), Vec2(100, 0));
}

}  // namespace
}  // namespace dusk
