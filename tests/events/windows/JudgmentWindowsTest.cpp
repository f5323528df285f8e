/*
 * Covers the chapter 3 windows: the tower's missions, the nights, and the dialogue that types its
 * text. The helpers put the player into the needed state directly and then use the real buttons. A
 * night runs from the choice to hide, through the page with its outcome and perhaps a battle, to
 * the dialogue with the days left and the new day's map. Tests that launch again without saving
 * first check that the game saved by itself.
 */
#include "events/windows/judgment/CommonDialogueUICtrl.h"
#include "map/model/IMapScreens.h"
#include "support/driver/EventTest.h"
#include "support/tables/TestTables.h"

namespace dusk {
namespace {

constexpr char kTower[] = "BabelSelectEventUI";
constexpr char kMission[] = "BabelSelectEventUI/item";

class JudgmentWindowsTest : public EventTest {
protected:
    JudgmentWindowsTest() {
        Start();
        JumpToChapter(*this, 3);
    }

    // A built layer takes the right to challenge away, so the right is granted anew for each
    // visit. Both values must be set before the tower is tapped.
    void OpenTower(int layer) {
        Player().GameData().BabelTowerLayer = layer;
        Player().SetCanChallengeBabelTower(true);
        Tap("TheTowerOfBabel");
        Reach(kMission);
    }

    /// Only days 1 and 2 have a night, and the hero tries to hide.
    void BeginNight(int escapeChance) {
        // The chance to hide goes into ButtonParam2 of day 1: the tests pass 10000 for an escape
        // that succeeds and 0 for one that fails.
        SetTable("Level3FuncTable", fmt::format(R"([{{"Day": 1, "NightTips": "night_1", "NightMonsterID": 1006,
            "PointLv": 7, "MonsterIcon": "monster_night_stalker", "ButtonCount": 2, "ButtonTitle1": "night_fight",
            "ButtonTitle2": "night_flee", "ButtonParam1": 7200, "ButtonParam2": {}}}, {{"Day": 2, "NightMonsterID": 1006, "PointLv": 7, "ButtonCount": 2,
            "MonsterIcon": "monster_night_stalker", "ButtonParam2": 10000}}])",
                                                escapeChance));
        // The list must not be empty when its front is taken below.
        Until([] { return !OpenPoints().empty(); }, "the map");
        Player().SetUsingPointData(OpenPoints().front().data);
        // A night follows the end of a day, so the point in use is marked as an end point before
        // the night is shown.
        Player().UsingPointData()->IsDuplicateEndPoint = true;
        Service<IMapScreens>().ShowNight({});
        Tap("Level3OptionsUI/BtnItem#2");
    }

    // The order matters: the dialogue has to be gone before the map is judged, and no point may
    // still count as being in play.
    void UntilMorning() {
        UntilClosed("CommonDialogueUI");
        Until([] { return !OpenPoints().empty(); }, "the new day's map");
        EXPECT_FALSE(Service<IMapScreens>().IsPointInPlay());
    }
};

// Both purses are just short: layer 1 costs 50 gold, and layer 2 costs 11 HP, which would leave
// the hero with none. Refusal and leaving keep the layer, the gold, the HP and the right to
// challenge.
TEST_F(JudgmentWindowsTest, TheTowerRefusesWhatCannotBePaidAndMayBeLeft) {
    Player().SetGold(49);
    Player().SetHP(11);
    for (const auto& [layer, toast] : {std::pair{1, "Not enough Gold"}, {2, "Not enough HP"}}) {
        OpenTower(layer);
        Tap(kMission);
        UntilText(toast);
        Tap("BabelSelectEventUI/BtnExit");
        UntilClosed(kTower);
        EXPECT_EQ(Player().GetBabelTowerLayer(), layer);
    }
    EXPECT_EQ(Gold(), 49);
    EXPECT_EQ(Player().HP.Value(), 11);
    EXPECT_TRUE(Player().CanChallengeBabelTower());
}

TEST_F(JudgmentWindowsTest, EachMissionIsPaidAndRewardedOnce) {
    const auto build = [this](int layer) {
        OpenTower(layer);
        Wait(1);
        // The place of the exit is taken in advance, so that it can be tapped right after the
        // mission. Neither the second tap nor the exit may pay twice or lose the reward.
        const Vec2 exit = Reach("BabelSelectEventUI/BtnExit");
        TapTwice(kMission);
        TapAt(exit);
        CollectUntilClosed(kTower);
        EXPECT_EQ(Player().GetBabelTowerLayer(), layer + 1);
        EXPECT_FALSE(Player().CanChallengeBabelTower());
    };
    const std::size_t cards = Deck().size();
    const int maxHP = Player().MaxHP.Value();
    build(5);
    EXPECT_EQ(Deck().size(), cards - 2);

    // Layer 1 takes 50 of the 160 and layer 2 takes no gold, which gives the 110 below. A second
    // payment would leave 60.
    Player().SetGold(160);
    build(1);
    EXPECT_EQ(Player().MaxHP.Value(), maxHP + 8);
    // Set after layer 1, which raises the maximum. Layer 2 takes 11 of the 12 and gives one card
    // back.
    Player().SetHP(12);
    build(2);
    EXPECT_EQ(Player().HP.Value(), 1);
    EXPECT_EQ(Deck().size(), cards - 1);
    EXPECT_EQ(Gold(), 110);
    build(4);
    EXPECT_EQ(Artifacts(), 1);

    // Nothing here saves by hand, so layer 5 can only come from the game's own save.
    Launch();
    EXPECT_EQ(Player().GetBabelTowerLayer(), 5);
}

TEST_F(JudgmentWindowsTest, AWonMissionBuildsTheLayerAndSaves) {
    MakeUnbeatable();
    OpenTower(3);
    TapTwice(kMission);
    WinBattle();
    CollectUntilClosed(kTower);
    EXPECT_FALSE(Player().IsBabelTowerBattle);
    Until([] { return !OpenPoints().empty(); }, "the way on");
    Launch();
    EXPECT_EQ(Player().GetBabelTowerLayer(), 4);
}

TEST_F(JudgmentWindowsTest, AnEscapeBringsTheNextDayAlsoAfterTheLastNight) {
    // Day 6 has no row in the table of BeginNight, but the night still has to pass, and the text
    // must say 0 rather than a negative number.
    for (const auto& [day, left] : {std::pair{1, 4}, {6, 0}}) {
        Player().SetGameDay(day);
        BeginNight(10000);
        Tap("AwardPropertyPage/OKBtn");
        UntilText(fmt::format("Days until the end: {}.", left));
        EXPECT_EQ(Player().GameDay(), day + 1);
        UntilMorning();
    }
}

// The failed escape leads to the battle only after its page is confirmed. Winning brings the next
// day and 3 more maximum HP.
TEST_F(JudgmentWindowsTest, AFailedEscapeIsFoughtOutForTheBonus) {
    MakeUnbeatable();
    const int maxHP = Player().MaxHP.Value();
    BeginNight(0);
    UntilText("it finds you");
    Tap("AwardPropertyPage/OKBtn");
    WinBattle();
    CollectUntilClosed("Level3ManagerUI");
    UntilText("Days until the end: 4.");
    EXPECT_EQ(Player().MaxHP.Value(), maxHP + 3);
    UntilMorning();
}

// The night's only opponent has no row, as when a damaged row of MonsterTable is left out at loading.
TEST_F(JudgmentWindowsTest, ANightWithNoOpponentLeftPassesUnfought) {
    // The gather is left with nobody to fight, so confirming the page must lead straight to the
    // next day.
    SetTable("MonsterSelectTable", R"([{"ID": 403, "ChooseNum": 10, "MonsterID": 999}])");
    const int day = Player().GameDay();
    BeginNight(0);
    UntilText("it finds you");
    Tap("AwardPropertyPage/OKBtn");
    UntilText("Days until the end: 4.");
    EXPECT_EQ(Player().GameDay(), day + 1);
    UntilMorning();
}

TEST_F(JudgmentWindowsTest, TheDialogueTakesATapOnlyOnceItIsTyped) {
    int closings = 0;
    BaseUI::ShowPage<CommonDialogueUICtrl>({"天黑了天黑了天黑了天黑了天黑了"}, {&mOwner, [&closings] { ++closings; }});
    // A tap during the typing neither closes the dialogue nor brings up the GoOn sign.
    Tap("CommonDialogueUI/BtnBg");
    EXPECT_FALSE(BaseUI::FindWindow<CommonDialogueUICtrl>()->IsClosing());
    EXPECT_FALSE(FindNode("CommonDialogueUI/GoOn"));
    Wait(0.8f);
    EXPECT_TRUE(FindNode("CommonDialogueUI/GoOn"));
    Tap("CommonDialogueUI/BtnBg");
    EXPECT_TRUE(BaseUI::FindWindow<CommonDialogueUICtrl>()->IsClosing());
    // Long enough for a second closing to be counted, should a timer add one to the tap.
    Wait(4);
    EXPECT_EQ(closings, 1);
}

}  // namespace
}  // namespace dusk
