/*
 * Checks that a run which is stored, dropped and continued goes on from the right place, with
 * nothing lost, repeated or skipped. Tests bring the run to a chosen moment with BeginNight(),
 * Enter() or a jump to a chapter, leave it by QuitAndContinue() or through the pause window, and
 * then play on with PressOn() to see where it leads.
 */
#include "battle/view/windows/StartBattleUICtrl.h"
#include "map/model/IMapScreens.h"
#include "map/model/MapController.h"
#include "player/activities/Activities.h"
#include "player/activities/GameManager.h"
#include "playtest/Map.h"
#include "support/driver/EventTest.h"
#include "tables/MapLayoutTables.h"

namespace dusk {
namespace {

/// Runs that are stored at awkward moments, as the pause window's sound switch would, and then continued.
class ContinueTest : public EventTest {
protected:
    // Saves at whatever moment the run is in, then relaunches, so only the stored state is left.
    // The wait at the end keeps later taps from meeting the window that leads into the game.
    void QuitAndContinue() {
        Player().SaveGameData();
        Launch();
        Tap("BtnStartAdventure");
        Tap("BtnContinue");
        UntilClosed("IntoGameUI");
    }

    /// Fights whatever offers a fight and takes every reward, until `done`.
    void PressOn(const std::function<bool()>& done) {
        // The condition has side effects: on each poll it presses the buttons that lead on to a
        // fight. It checks CanTap() first because they come and go.
        Collect([&] {
            if (done() || IsHeroTurn()) return true;
            for (const char* button : {"Level3OptionsUI/BtnItem", "EventSelectTipUI/Option2"}) {
                if (CanTap(button)) Tap(button);
            }
            return false;
        });
        // The wait also ends when the hero's turn comes, so done has to be asked again. If it
        // isn't met there is one fight, and after it only rewards are taken, which means a call
        // gets through one fight at most.
        if (done()) return;
        FightOn(*this);
        Collect(done);
    }
    void PressOnTo(std::string_view node) {
        PressOn([node] { return CanTap(node); });
    }

    /// A run that has just left the day's dungeon.
    void BeginNight(int day) {
        Start();
        JumpToChapter(*this, 3, [day] {
            // Keeps the hero from falling, so that the outcome of the fights can't decide the
            // test.
            MakeUnbeatable();
            Player().SetGameDay(day);
            StandAt(2);
            // The dungeon's end point is made by hand and set as the point in use, both as data
            // and as id, so the night begins as if the player had just walked through it.
            const auto exit = std::make_shared<MapPointData>();
            exit->PointID = 5;
            exit->IsDuplicateEndPoint = true;
            Player().SetUsingPointData(exit);
            Player().SetUsingPointID(exit->PointID);
        });
    }
};

TEST_F(ContinueTest, ANightEndsInTheNextDayWhereverItIsLeft) {
    // Some of these name a button and some a window, hence the two conditions below.
    for (const char* moment : {"CommonDialogueUI/BtnBg", "Level3OptionsUI/BtnItem", "BtnOnClick", "BattleWinUI"}) {
        SCOPED_TRACE(moment);
        BeginNight(1);
        PressOn([moment] { return CanTap(moment) || IsWindowOpen(moment); });
        QuitAndContinue();
        // The map has to offer points with none of them in play, which means the night is really
        // over. The day must then be 2: still 1 would mean the night was lost, and 3 that it was
        // counted twice.
        PressOn([] { return !OpenPoints().empty() && !Service<IMapScreens>().IsPointInPlay(); });
        EXPECT_EQ(Player().GameDay(), 2);
    }
}

TEST_F(ContinueTest, AWonLastNightIsStillAPass) {
    for (const char* moment : {"BtnOnClick", "GamePassUI/BtnBeg"}) {
        SCOPED_TRACE(moment);
        // The last day has no day after it, so this night must end in the pass window even if the
        // game was left before that window opened.
        BeginNight(Player().GameTotalDay());
        PressOnTo(moment);
        QuitAndContinue();
        Tap("GamePassUI/BtnBeg");
        UntilText("You have walked");
    }
}

TEST_F(ContinueTest, AFallenBossLeadsToTheNextChapter) {
    Start();
    JumpToChapter(*this, 1, [] {
        MakeUnbeatable();
        StandAt(14);
    });
    Until([] { return !OpenPoints().empty(); }, "the boss");
    // Stops the test here if the point isn't the boss, as the next line taps it.
    ASSERT_EQ(OpenPoints().front().data->GetPointType(), MapPointType::Boss);
    Tap(OpenPoints().front().node);
    PressOn([] { return IsWindowOpen("BattleWinUI"); });
    // The boss is beaten but the next chapter hasn't begun. The win must be in the stored run, or
    // the boss would stand there again.
    QuitAndContinue();
    Until([] { return Player().GameLevel() == 2 && !OpenPoints().empty(); }, "the next chapter");
}

TEST_F(ContinueTest, AnEventLeftThroughThePauseWindowOpensAfresh) {
    for (const auto& [kind, eventID] : {std::pair{EventEnum::Monster, 1001}, {EventEnum::Merchant, 3001}}) {
        Enter(kind, eventID);
        // Waits until the event's options can be tapped, so that it is left half played.
        Reach(Option(2));
        Tap("PlayerInfoUI/BtnExit");
        Tap("BtnTmpExit");
        Tap("BtnStartAdventure");
        Tap("BtnContinue");
        UntilClosed("IntoGameUI");
    }
    // Leaving must not have used up the merchant: all three offers are there again.
    Enter(EventEnum::Merchant, 3001);
    EXPECT_EQ(Offered(), (std::vector{1, 2, 3}));
}

TEST_F(ContinueTest, WhatWasTakenBeforeAFightIsNotOfferedAgain) {
    Enter(EventEnum::Monster, 1001, {11, 12});
    // One of the two offers is taken before the fight, and the run is stored only later, once
    // option 2 can be tapped.
    Choose(12);
    Reach("AwardPropertyPage/OKBtn");
    PressOnTo(Option(2));
    QuitAndContinue();
    // No offers are given this time, so what is shown comes from the continued run: 11 is left and
    // 12 is gone.
    Enter(EventEnum::Monster, 1001);
    Reach(Option(11));
    EXPECT_TRUE(CanTap(Option(2)));
    EXPECT_FALSE(FindNode(Option(12)));
}

// As a night's fight can be chosen while the curtain falls for the pause window's way home.
TEST_F(ContinueTest, ABattleThatOpensOnTheWayHomeIsNotFought) {
    // The order matters: the way home has begun before the battle window opens. The wait below
    // then gives the battle time to start if it were going to.
    GameManager::Instance().ChangeActivity<LoginActivity>();
    BaseUI::ShowPage<StartBattleUICtrl>({.MonsterEventID = 1001, .MonsterLV = 1});
    UntilWindow("MainUI");
    Wait(3);
    EXPECT_TRUE(GameManager::Instance().IsCurrent<LoginActivity>());
    EXPECT_FALSE(IsWindowOpen("BattleUI"));
}

}  // namespace
}  // namespace dusk
