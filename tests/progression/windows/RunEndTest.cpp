/*
 * Ends a run in each way the windows offer (giving up, defeat, passing the game, reset) and checks
 * what the settlement shows, what the profile is paid and what the back end is told. The fixture
 * starts the game on a new profile. The tests then put the run into the wanted state through the
 * player's data and go on by tapping. GoHome() gives the total that the settlement showed, which
 * is compared with the crystals, and Reports() gives the bodies that reached the loopback server.
 */
#include "map/model/MapController.h"
#include "player/activities/GameManager.h"
#include "player/backend/NetManager.h"
#include "playtest/Battle.h"
#include "playtest/Map.h"
#include "progression/windows/ending/SettlementUICtrl.h"
#include "support/driver/HomeTest.h"
#include "support/models/LoopbackBackEnd.h"
#include "support/tables/TestTables.h"
#include "tables/MapLayoutTables.h"

namespace dusk {
namespace {

using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;

class RunEndTest : public HomeTest {
protected:
    // Members are built before this body runs, so the loopback server exists by the time the game
    // starts.
    RunEndTest() { Start(); }

    /// Leaves the settlement, and gives the total that it showed.
    int GoHome() {
        Reach("BtnCompleteRecord");
        // The total has to be read before the tap, which leaves the window. stoi throws if the
        // text does not begin with a number.
        const int total = std::stoi(TextOf("TxtTotalScore"));
        Tap("BtnCompleteRecord");
        UntilWindow("MainUI");
        EXPECT_FALSE(Player().HasStoredRun());
        return total;
    }
    /// The back end answers in real time, which the game's clock outruns.
    std::vector<std::string> Reports(const std::string& act) {
        const auto sent = [] {
            // One real millisecond for each poll gives the server time to answer before the wait's
            // limit of 600 is used up.
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
            return NetManager::Instance().PendingCount() == 0;
        };
        Until(sent, "an empty queue", 600);
        // Reading the bodies only once nothing is pending means that a doubled report is counted
        // too.
        return mServer.Bodies(act);
    }
    // Enters the pass directly, with the tower climbed to `layersLeft` below its row count; 0
    // means that no layer is left.
    void PassTheGame(int layersLeft) {
        JumpToChapter(*this, 3);
        Player().SetGameDay(6);
        Player().GameData().BabelTowerLayer = Table<Level3BabelTowerMissionTable>().DataCount() - layersLeft;
        GameManager::Instance().ChangeActivity<GamePassActivity>();
    }

    LoopbackBackEnd mServer{Machine()};
};

TEST_F(RunEndTest, GivingUpAfterAWinIsScoredPaidAndReportedAsAFailure) {
    JumpToChapter(*this, 2, [] { StandAt(4); });
    // The scores differ so much that the total tells which rows were used: the 1 and the 2 of the
    // earlier places must not be added to the 100 for chapter 2, point 4.
    SetTable("GameSettlementScoreTable", R"([{"Type": 1, "Param1": 1, "Param2": 4, "Score": 1},
        {"Type": 1, "Param1": 2, "Param2": 3, "Score": 2}, {"Type": 1, "Param1": 2, "Param2": 4, "Score": 100},
        {"Type": 2, "Param1": 1, "Score": 50}, {"Type": 2, "Param1": 2, "Score": 7}, {"Type": 2, "Param1": 3, "Score": 3},
        {"Type": 3, "Param1": 1, "Score": 10}])");
    Player().AddBossCount(1);
    Player().AddEliteCount(2);
    Player().AddEnemyCount(5);
    // A win left over from the last battle must not turn giving up into a pass: the report still
    // says result 1, where a pass says 2.
    MapController::Instance().IsBattleWin = BattleResultEnum::Win;
    Tap("BtnExit");
    Tap("BtnGiveupGame");
    Tap("CommonCheckUI/BtnConfirm");
    UntilText("You set the lantern down");
    EXPECT_THAT((std::array{TextOf("TxtPassScore1"), TextOf("TxtPassScore2"), TextOf("TxtEliteScore")}),
                ElementsAre("1/1", "4/2", "2 ( 14 )"));

    // 100 for the place, 1 boss at 50, 2 elites at 7, 5 enemies at 3, and 10 from the row of type
    // 3: 189.
    EXPECT_EQ(GoHome(), 100 + 50 + 14 + 15 + 10);
    EXPECT_THAT(Reports("log/end-venture"),
                ElementsAre(AllOf(HasSubstr(R"("result":1)"), HasSubstr(R"("progress":19)"))));
    // The new launch shows that the payment and the best progress were stored, not just held in
    // memory.
    Launch();
    EXPECT_EQ(Player().GameData().Crystal, 189);
    EXPECT_EQ(Player().BestProgress(), 19);
}

TEST_F(RunEndTest, ALostBattleEndsBesideItsVictor) {
    EnterBattle(*this, 109, [] { Player().SetHP(1); });
    StandIdle(*this);
    // The defeat may offer either button, so the test takes the one that is there.
    Until([] { return CanTap("BtnExitGame") || CanTap("BtnLoseExit"); }, "the defeat");
    Tap(CanTap("BtnExitGame") ? "BtnExitGame" : "BtnLoseExit");
    UntilText("was put out by");
    EXPECT_TRUE(FindNode("ModelRoot/fenrir"));
    const int total = GoHome();
    // The profile is new and began with no crystals, so it holds exactly what this run paid.
    EXPECT_EQ(Player().GameData().Crystal, total);
}

TEST_F(RunEndTest, APassIsShownAsOneAndPaysOnceHoweverOftenItIsTapped) {
    PassTheGame(1);
    Tap("BtnUseKey");
    UntilText("The key lies at the top");
    // The point is kept because a second Tap() by name would wait for a button that the first may
    // have removed.
    const Vec2 begin = Reach("BtnBeg");
    TapAt(begin);
    TapAt(begin);
    UntilText("You have walked");
    EXPECT_EQ(TextOf("TxtPassScore3"), "5/5");
    const int total = GoHome();
    EXPECT_EQ(Player().GameData().Crystal, total);
    EXPECT_THAT(Reports("log/end-venture"), ElementsAre(HasSubstr(R"("result":2)")));
}

TEST_F(RunEndTest, TheKeyLeadsThroughTheCreditsAndAnIconOpensItsArtifact) {
    PassTheGame(0);
    Player().AddArtifactRange({9001, 1, 2});
    Tap("BtnUseKey");
    // The credits are recognised by a licence named in them, and their confirm button leads on to
    // the settlement.
    UntilText("CC BY 3.0");
    Tap("ThankfulnessUI/BtnConfirm");
    Tap("ArtifactItem#2");
    EXPECT_EQ(FindNodes("ArtifactItem").size(), 2u);
    UntilText("Flint");
    Tap("MyArtifactUI/BtnClose");
    GoHome();
}

TEST_F(RunEndTest, StartsAreReportedWithTheirProgress) {
    JumpToChapter(*this, 2, [] { StandAt(4); });
    // Continuing comes first, while the run of chapter 2 is stored, and the reports are expected
    // in this same order.
    for (const char* button : {"BtnContinue", "BtnNewGame"}) {
        Launch();
        Tap("BtnStartAdventure");
        const Vec2 point = Reach(button);
        TapAt(point);
        TapAt(point);
        // The result is not needed here; the call lets the queue empty before the next launch
        // quits the game.
        Reports("log/start-venture");
    }
    // Four taps give two reports, and the one for a new run carries no progress.
    EXPECT_THAT(Reports("log/start-venture"),
                ElementsAre(R"({"select_type":1,"progress":19})", R"({"select_type":2})"));
}

TEST_F(RunEndTest, TheResetWaitsForItsTipAndDropsTheRunUnpaid) {
    JumpToChapter(*this, 1);
    BaseUI::ShowPage<SettlementUICtrl>();
    Tap("SettlementUI/BtnConfirm");
    EXPECT_FALSE(FindNode("PlayerBloodUI/Root"));  // The run's bar is gone with the run.
    // The first tap comes too early and must do nothing: the run is still stored after the wait.
    // Only the second one drops it.
    Tap("GameResetUI/BtnBg");
    Wait(8);
    EXPECT_TRUE(Player().HasStoredRun());
    Tap("GameResetUI/BtnBg");
    UntilWindow("MainUI");
    EXPECT_FALSE(Player().HasStoredRun());
    EXPECT_EQ(Player().GameData().Crystal, 0);
}

}  // namespace
}  // namespace dusk
