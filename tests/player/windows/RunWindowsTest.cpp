/*
 * Drives the windows of a run by taps, starting each time from the map: the bars, level-ups, the
 * player sheet, the deck, the artifacts, the tutorial and the pause window. A test first changes
 * the run through Player(), then taps nodes by name, waits for a text or window, and reads back
 * what is shown. The player, the window messages and the current activity are singletons, so a
 * change made in code reaches the open windows at once or within a few frames. Launch() starts the
 * game anew, and what is read after it comes from what had been saved.
 */
#include "battle/view/BattleStage.h"
#include "battle/view/effects/ShakeCamera.h"
#include "engine/anim/Animator.h"
#include "engine/anim/Tint.h"
#include "engine/ui/LayoutGroup.h"
#include "events/windows/services/ShopUICtrl.h"
#include "framework/core/ExecutePureEvents.h"
#include "framework/core/UIMsgMgr.h"
#include "map/model/MapController.h"
#include "player/activities/Activities.h"
#include "player/activities/GameManager.h"
#include "player/windows/run/ExitUICtrl.h"
#include "player/windows/run/MyCardPileUICtrl.h"
#include "support/driver/OnMapTest.h"
#include "support/tables/TestTables.h"
#include "tables/ConstantTable.h"

namespace dusk {
namespace {

using RunWindowsTest = OnMapTest;

TEST_F(RunWindowsTest, TheBarsFollowThePlayerAndShakeOnALoss) {
    const int maxHp = Player().GetMaxHP();
    EXPECT_EQ(TextOf("TxtMapName"), "The Long Winter");
    EXPECT_FALSE(FindNode("ObjTheLastJudgment"));
    Player().SetGold(Player().Gold + 900);
    Player().AppendCard(1101);
    Player().UpdateCardPile();
    EXPECT_FALSE(ShakeCamera::Instance().isshakeCamera);
    // The shake must start within this call, for nothing waits before the check. Gold and a card
    // were added first to show that gains don't set it off.
    Player().AddHP(-5);
    EXPECT_TRUE(ShakeCamera::Instance().isshakeCamera);
    EXPECT_EQ(TextOf("TxtHp"), fmt::format("{}/{}", maxHp - 5, maxHp));
    EXPECT_EQ(TextOf("TxtGold"), Player().Gold.ToString());
    EXPECT_EQ(TextOf("TxtCardPileCount"), "11");

    UIMsgMgr::Instance().DispatchMessage(MsgDef::SHOW_PLAYER_INFO, false);
    // The bars may need some frames to go, so this polls. The exit button has to go along with the
    // health.
    Until([] { return !FindNode("TxtHp") && !FindNode("BtnExit"); }, "hidden bars");
}

TEST_F(RunWindowsTest, LevelsAreTakenOneByOneAndShowTwoRisesAtMost) {
    // Three rows, one for each level of this player's role. The 20 points added below pay for the
    // first two at 10 each and leave nothing towards the 999 of the third, so exactly two
    // level-ups are due and the button must then be gone. The doubled braces are literal braces to
    // fmt.
    SetTable(
        "LevelToExpTable",
        fmt::format(
            R"([{{"RoleID":{0},"Exp":10,"AtrrUpID":1000001}},{{"RoleID":{0},"Exp":10,"AtrrUpID":1000001}},{{"RoleID":{0},"Exp":999}}])",
            Player().OccuIndex()));
    Player().AddExp(20);
    for (const char* level : {"Lv 2", "Lv 3"}) {
        Tap("BtnLevelUp");
        UntilText(level);
        EXPECT_EQ(FindNodes("TxtAttrAddValue").size(), 2);
        Tap("BtnConfirm");
        UntilClosed("UpgradeUI");
    }
    EXPECT_FALSE(FindNode("BtnLevelUp"));
}

TEST_F(RunWindowsTest, ALevelEarnedBeforeARelaunchCanStillBeTaken) {
    Player().AddExp(500);
    // Seeing the button before saving proves that the level was earned but not taken when the run
    // was stored.
    Reach("BtnLevelUp");
    Player().SaveGameData();
    Launch();
    Tap("BtnStartAdventure");
    Tap("BtnContinue");
    Tap("BtnLevelUp");
    UntilWindow("UpgradeUI");
}

TEST_F(RunWindowsTest, TheSheetListsItemsAndWarnsOfLowHp) {
    // Three entries make three rows with two lines between them. The second has an id without a
    // name, and must keep its row with an empty name rather than vanish or break the list.
    Player().ResetItems({{1, 2}, {999, 1}, {2, 1}});
    // The division rounds down, so health is at most a fifth of the maximum, low enough for the
    // sheet to play its warning.
    Player().SetHP(Player().GetMaxHP() / 5);
    Tap("BtnPlayerInfo");
    Wait(1);
    EXPECT_EQ(FindNodes("BuffInfo").size(), 3);
    EXPECT_EQ(FindNodes("SeperateLine").size(), 2);
    EXPECT_EQ(TextOf("BuffInfo#2/NameText"), "");
    EXPECT_EQ(FindNode("PlayerStateUI")->GetComponent<Animator>()->CurrentState(), "warning");
    Tap("MaskBtn");
    UntilClosed("PlayerStateUI");
}

TEST_F(RunWindowsTest, TheDeckKeepsItsWayOutWhenAWindowBelowItClosesLate) {
    Tap("BtnCardPile");
    Reach("PlayerInfoUI/BtnBack");
    // This message withdraws the back button and the next one hides the bars, as a window below
    // the deck would send them when it closes late. The deck is still open and the button is its
    // way out, so it must survive both.
    ExecutePureEvents::Execute(&IShowGoBackBtn::GoBack, false);
    BaseUI::DispatchMessage(MsgDef::SHOW_PLAYER_INFO, false);
    Step(3);
    Tap("PlayerInfoUI/BtnBack");
    UntilClosed("MyCardPileUI");
}

TEST_F(RunWindowsTest, TheBackButtonStaysWithTheTopWindowWhenOneBelowClosesFirst) {
    BaseUI::ShowPage<ShopUICtrl>({.Cards = {1101, 1102, 1103}});
    Reach("PlayerInfoUI/BtnBack");
    BaseUI::ShowPage<MyCardPileUICtrl>();
    UntilWindow("MyCardPileUI");
    // The shop closes from beneath the deck. The back button has to go on serving the deck, and
    // only when that closes too does it give way to the exit button.
    BaseUI::ClosePage<ShopUICtrl>();
    UntilClosed("ShopUI");
    Tap("PlayerInfoUI/BtnBack");
    UntilClosed("MyCardPileUI");
    Reach("BtnExit");
    EXPECT_FALSE(FindNode("BtnBack"));
}

TEST_F(RunWindowsTest, TheDeckLeadsToTheArtifactsAndBackEvenWhenEmpty) {
    Player().CleanCardPile();
    // Of these three, 9001 is hidden, so two are listed.
    Player().AddArtifactRange({1, 9001, 2});
    Tap("BtnCardPile");
    Tap("MyCardPileUI/Artifact");
    Reach("MyArtifactUI/BtnConfirm");
    EXPECT_EQ(FindNodes("ArtifactItemTemplate").size(), 2);
    // The artifact window is left by its own confirm button, so the bar shows neither of its own
    // until the deck is on top again.
    EXPECT_FALSE(FindNode("BtnBack") || FindNode("BtnExit"));
    Tap("MyArtifactUI/BtnConfirm");
    Tap("PlayerInfoUI/BtnBack");
    Reach("BtnExit");
    EXPECT_FALSE(FindNode("BtnBack"));
}

TEST_F(RunWindowsTest, TheArtifactRowClosesUpFromFifteenCountingHiddenOnes) {
    const auto spacing = [] { return FindNode("HLGArtifactParent")->GetComponent<HorizontalLayoutGroup>()->Spacing(); };
    // From 15 on, the expected spacing is (1318 - n * 65) / (n - 1): 343 / 14 = 24.5 for 15 and
    // 278 / 15, about 18.5, for 16. For 14 the same sum would give 31.4, but the row stays at 25.
    for (const auto& [carried, expected] : {std::pair{14, 25.f}, {15, 24.5f}, {16, (1318.f - 16 * 65) / 15}}) {
        Player().UpdateArtifacts({});
        // Adds one fewer than carried, and the hidden one makes up the number. With 15 carried
        // only 14 can be seen, so a row that counted just those would stay at 25 and fail.
        for (int id = 1; id < carried; ++id) Player().AddArtifact(id);
        Player().AddArtifact(9001);  // Hidden.
        Tap("BtnCardPile");
        Reach("MyCardPileUI/Artifact");
        EXPECT_FLOAT_EQ(spacing(), expected) << carried;
        Tap("PlayerInfoUI/BtnBack");
        UntilClosed("MyCardPileUI");
    }
}

TEST_F(RunWindowsTest, TheTutorialStepsBothWaysAndATopicComesOnce) {
    Tap("BtnExit");
    Tap("BtnHelpInfo");
    const auto backLooksReady = [] {
        const auto tint = FindNode("BtnLastStep")->GetComponent<Tint>();
        // A button without a tint, or with the default colour, counts as ready.
        return !tint || tint->color == Color();
    };
    // The first press is on page one, where stepping back must change nothing. Then come a step
    // forward and a step back.
    for (const auto& [button, label, ready] :
         {std::tuple("BtnLastStep", "1/5 Next", false), std::tuple("BtnConfirm", "2/5 Next", true),
          std::tuple("BtnLastStep", "1/5 Next", false)}) {
        Tap(button);
        EXPECT_EQ(TextOf("TxtConfirmBtn"), label);
        EXPECT_EQ(backLooksReady(), ready) << label;
    }
    // Page one is showing again, so four presses reach page five and the fifth closes the window.
    for (int page = 1; page <= 5; ++page) Tap("BtnConfirm");
    UntilClosed("GuideUI");

    // Forgets the topics seen so far, so that this one can come up. The table then holds a title
    // and nothing else, which makes a guide of a single page without a back button.
    Player().GameData().mListGuide.clear();
    SetTable("LanguageTable",
             R"([{"language_Index":"guide_ui_2_1","language_des_Chinese":"","language_des_English":"Lone title"}])");
    Player().CheckGuide(GuideTopic::FirstBoxEvent);
    UntilText("Lone title");
    EXPECT_FALSE(FindNode("BtnLastStep"));
    Tap("BtnConfirm");
    UntilClosed("GuideUI");
    Player().CheckGuide(GuideTopic::FirstBoxEvent);
    // Gives a second guide time to open, since its absence is what is checked.
    Wait(2);
    EXPECT_FALSE(IsWindowOpen("GuideUI"));
}

TEST_F(RunWindowsTest, PauseSwitchesSoundAndLeavesTheRunToBeContinued) {
    // Read before the 50 are added. The last check thus holds only if leaving returns to the
    // stored run and doesn't save the gold of the moment, while the sound setting changed on the
    // way is kept.
    const int gold = Player().Gold;
    Player().AddGold(50);  // As from an event that is half played, and will be offered again.
    Tap("BtnExit");
    Tap("BtnResume");
    UntilClosed("ExitUI");
    Tap("BtnExit");
    Tap("BtnSound");
    EXPECT_FALSE(FindNode("BtnReBattle"));
    TapTwice("BtnTmpExit");
    Until([] { return IsWindowOpen("MainUI"); }, "the home screen");
    EXPECT_TRUE(Player().HasStoredRun());
    EXPECT_FALSE(Player().WhetherSound());
    EXPECT_EQ(Player().Gold.Value(), gold);
}

TEST_F(RunWindowsTest, GivingUpAsksFirstAndCanBeTakenBack) {
    Tap("BtnExit");
    Tap("BtnGiveupGame");
    UntilText("Give Up the Journey?");
    // Time for the run to end by itself, which it must not do before the question is answered.
    Wait(1);
    EXPECT_TRUE(GameManager::Instance().IsCurrent<MapActivity>());
    Tap("CommonCheckUI/BtnCancle");
    UntilClosed("CommonCheckUI");
    Tap("BtnResume");
    UntilClosed("ExitUI");
    EXPECT_TRUE(GameManager::Instance().IsCurrent<MapActivity>());
    EXPECT_TRUE(Player().HasStoredRun());
}

TEST_F(RunWindowsTest, ARetriedBattleIsPaidOnceAndForGood) {
    const int price = Table<ConstantTable>().GetParam(ConstantTable::RebattleCost);
    // Enough for two retries, and stored before the fight. After the double tap and the relaunch
    // one price must be left: none would mean that both taps were charged, two that the payment
    // was never saved.
    Player().AddHourglass(2 * price);
    Player().SaveGameData();
    MapController::Instance().SetCurMonsterID(101);
    Util::StartBattle();
    UntilWindow("BattleUI");
    Wait(8);
    BaseUI::ShowPage<ExitUICtrl>();
    TapTwice("BtnReBattle");
    Wait(8);
    EXPECT_TRUE(IsWindowOpen("BattleUI"));
    EXPECT_FALSE(IsWindowOpen("ExitUI"));
    Launch();
    EXPECT_EQ(Player().Hourglass.Value(), price);
}

}  // namespace
}  // namespace dusk
