/*
 * Plays a test player through the rules of a run: hit points, counters, levels, deck, artifacts,
 * events, random draws and cool-downs. Player() leads to the one player whose state the calls
 * change, and most checks read it back directly. Where storage matters, Restart() drops what is in
 * memory and reads the stored state again. Time comes from mPlatform.now, which tests move by
 * hand. The tests at the end start from PlayerTest itself and so must begin their run themselves.
 */
#include "framework/core/Random.h"
#include "framework/core/UIMsgMgr.h"
#include "player/state/MapPointData.h"
#include "support/models/PlayerTest.h"

namespace dusk {
namespace {

using testing::ElementsAre;
using testing::Pair;

class GamePlayerTest : public PlayerTest {
protected:
    // Begins a run before the test body, so an InitPlayerData in a test is already the second run
    // of the profile.
    GamePlayerTest() { StartRun(); }
    // The owner given with the listeners that a test attaches to UIMsgMgr.
    Scope mScope;
};

TEST_F(GamePlayerTest, ANewRunStartsWholeWhateverCameBefore) {
    Player().AddProperty(101, 80);
    Player().IsRunPassed = true;
    // The id is given twice but listed once. The list belongs to the profile and not to the run,
    // so it outlasts InitPlayerData.
    Player().AddTarotArtifactRange({1, 1});
    Player().InitPlayerData(kOccupation);

    EXPECT_EQ(Player().MaxHP.Value(), 120);
    EXPECT_EQ(Player().HP.Value(), 120);
    // The fixture's run counts as the first and the InitPlayerData above as the second.
    EXPECT_EQ(Player().GameTimes(), 2);
    EXPECT_FALSE(Player().IsRunPassed);
    EXPECT_THAT(Player().mListCardPile(), ElementsAre(10, 11, 10));
    EXPECT_THAT(Player().GameData().TarotArtifactList, ElementsAre(1));
}

// A higher maximum raises HP by as much: 50 + 20 = 70. A maximum lowered by 20 takes 20 from 100
// and from 90 but leaves 60 as it is, and a loss greater than the whole maximum of 120 stops at 1.
TEST_F(GamePlayerTest, HPFollowsItsMaximum) {
    struct Case {
        int hp, change, expected;
    };
    for (const Case& test : {Case{50, 20, 70}, {100, -20, 80}, {90, -20, 70}, {60, -20, 60}, {100, -200, 1}}) {
        // Puts the maximum back to 120, so that the changes of the cases do not add up.
        Player().InitPlayerData(kOccupation);
        Player().SetHP(test.hp);
        Player().AddProperty(101, test.change);
        EXPECT_EQ(Player().HP.Value(), test.expected) << test.hp << " " << test.change;
    }
}

TEST_F(GamePlayerTest, CountersStayInRange) {
    Player().AddGold(-1000);
    Player().AddHP(-1000);
    Player().AddCrystal(INT_MAX);
    // Past INT_MAX the sum stays at the limit instead of wrapping to a negative number.
    Player().AddCrystal(5);
    EXPECT_EQ(Player().Gold.Value(), 0);
    EXPECT_EQ(Player().HP.Value(), 1);
    EXPECT_EQ(Player().Crystal.Value(), INT_MAX);
}

TEST_F(GamePlayerTest, LevelsAreEarnedAndTakenOneByOne) {
    std::vector<std::string> heard;
    UIMsgMgr::Instance().AttachListener(MsgDef::SHOW_LEVEL_UP_BTN, {&mScope, [&] { heard.push_back("earned"); }});
    // The first value tells whether another earned level still waits to be taken.
    UIMsgMgr::Instance().AttachListener(MsgDef::LEVEL_UP, {&mScope, [&](int, const Any& more, const Any&) {
                                                               heard.push_back(more.Or(false) ? "more" : "done");
                                                           }});
    // 9 is too little for a level, so the LevelUp after it sends nothing. The 21 added next pay
    // for two levels, announced by a single "earned". Of the three tries the first two send "more"
    // and "done", and the third finds nothing left.
    Player().AddExp(9);
    Player().LevelUp();
    Player().AddExp(21);
    for (int tries = 0; tries < 3; ++tries) Player().LevelUp();
    Step(6);
    EXPECT_THAT(heard, ElementsAre("earned", "more", "done"));
    EXPECT_EQ(Player().Level(), 3);
}

TEST_F(GamePlayerTest, TheDeckIsListedByFilter) {
    Player().AddIntoCardPile({12, 13, 999});
    // The pile was 10, 11, 10 before the three cards came. The first 10 goes, which leaves 11, 10,
    // 12, 13, 999, and index 40 lies past the end and removes nothing.
    Player().RemoveFromeCardPile(10);
    Player().RemoveCardByIndex(40);
    EXPECT_EQ(Player().CardPileCount.Value(), 5);
    // The first number of a pair is the place in the whole pile, not in the filtered list, so 13
    // keeps its 3. The card 999 is counted above but passes none of these filters.
    EXPECT_THAT(Player().GetCardPile(CardPileFilter::Upgradable), ElementsAre(Pair(1, 10), Pair(3, 13)));
    EXPECT_THAT(Player().GetCardPile(CardPileFilter::NotTarot), ElementsAre(Pair(0, 11), Pair(1, 10), Pair(2, 12)));
    EXPECT_THAT(Player().GetCardPile(CardPileFilter::UpgradableNotTarot), ElementsAre(Pair(1, 10)));
}

TEST_F(GamePlayerTest, AnArtifactGivesAndUnlocksUntilItIsUsedUp) {
    // The second 2 adds nothing, and 404 does not get onto the list.
    Player().AddArtifactRange({2, 2, 3, 404});
    EXPECT_THAT(Player().GetArtifactPlies(true), ElementsAre(2, 3));
    EXPECT_THAT(Player().GetArtifactPlies(false), ElementsAre(2));

    Player().TriggerArtifact(TriggerEnum::OpenBox);
    EXPECT_EQ(Player().attack(), 7);
    EXPECT_TRUE(Player().IsEventUnLock(EventEnum::Box, 21));
    EXPECT_FALSE(Player().IsEventUnLock(EventEnum::Spring, 21));

    // The second opened box uses the artifact up: attack falls from 7 to 4 and event 21 is locked
    // again, with 0 as its parameter. The id stays on the list, and event 10 stays open.
    Player().TriggerArtifact(TriggerEnum::OpenBox);
    Player().UpdateArtifacts(Player().GetArtifacts());
    EXPECT_THAT(Player().mArtifactIDList(), ElementsAre(2, 3));
    EXPECT_EQ(Player().attack(), 4);
    EXPECT_FALSE(Player().IsEventUnLock(EventEnum::Box, 21));
    EXPECT_TRUE(Player().IsEventUnLock(EventEnum::Box, 10));
    EXPECT_EQ(Player().GetEventParam(EventEnum::Box, 21), 0);
}

// Two used cards fill the charge. A full charge answers to AccumFull and not to BattleStart, and
// the first Trigger spends it, so the second fails.
TEST_F(GamePlayerTest, AChargedArtifactFiresWhenFull) {
    WeaponData artifact(3);
    artifact.TriggerWeapon(TriggerEnum::UseCard);
    EXPECT_FALSE(artifact.CanTrigger(WeaponTriggerEnum::AccumFull));
    artifact.TriggerWeapon(TriggerEnum::UseCard);
    EXPECT_FALSE(artifact.CanTrigger(WeaponTriggerEnum::BattleStart));
    EXPECT_TRUE(artifact.CanTrigger(WeaponTriggerEnum::AccumFull));
    EXPECT_TRUE(artifact.Trigger());
    EXPECT_FALSE(artifact.Trigger());
}

TEST_F(GamePlayerTest, ProgressCountsFinishedChapters) {
    Player().GotoNextLevel();
    // The last argument is the point's BelongID, here 7. The total of 22 is 15 + 7, and after one
    // more chapter the 34 below is 30 + 4, with the day as the second part.
    Player().SetCurPointData(std::make_shared<MapPointData>(1, 1, EventEnum::Box, MapPointType::Normal, 7));
    EXPECT_EQ(Player().CurMapTotalCount(), 22);
    Player().GotoNextLevel();
    Player().SetGameDay(4);
    EXPECT_EQ(Player().CurMapTotalCount(), 34);
}

TEST_F(GamePlayerTest, DrawsAreBoundToTheRunAndThePlace) {
    // Seeds the generator for one place and gives its first draw, so equal results mean equal
    // seeds.
    const auto drawAt = [](int pointID) {
        Player().SetUsingPointID(pointID);
        Player().SetRandomSeed(0);
        return Util::GetRandomNumber();
    };
    const uint32_t draw = drawAt(5000);
    const int map = Player().MapRandomIndex();
    EXPECT_NE(drawAt(5001), draw);

    // A later clock and a fresh start must not change the draw, or a player could reload for a
    // better one.
    mPlatform.now += std::chrono::hours(1);
    Restart();
    EXPECT_EQ(drawAt(5000), draw);
    EXPECT_EQ(Player().MapRandomIndex(), map);

    Player().EnterDumplicateRelation(3);
    const int dungeon = Player().DuplicateRandomIndex();
    // Going into another relation within the same run keeps the index drawn for the first.
    Player().EnterDumplicateRelation(4);
    EXPECT_EQ(Player().DuplicateRandomIndex(), dungeon);

    Player().InitPlayerData(kOccupation);
    EXPECT_NE(Player().MapRandomIndex(), map);
}

TEST_F(GamePlayerTest, OneTimeThingsHappenOnce) {
    int shown = 0;
    // Stands in for the screen that shows a guide, and counts the calls.
    Service<GamePlayerHooks>().showGuide = [&](GuideTopic) { ++shown; };
    for (GuideTopic topic :
         {GuideTopic::FirstMission, GuideTopic::FirstMission, GuideTopic::Setting, GuideTopic::Setting})
        Player().CheckGuide(topic);
    // Four calls show three guides: one of the two topics is shown again when it is repeated, the
    // other is not.
    EXPECT_EQ(shown, 3);

    Player().SetIsShowSelectOccupation(false);
    // Reading changes the answer: after false is set, two reads still give true and the third
    // gives false. An additional read anywhere would shift this.
    for (bool expected : {true, true, false}) EXPECT_EQ(Player().IsShowSelectOccupation(), expected);

    Player().AddStoryIndex();
    EXPECT_EQ(Player().GetStoryIndex(), 2);
}

TEST_F(GamePlayerTest, TheCoolDownEndsAtZeroEvenAfterASuspension) {
    Player().RecordAdFreeStartTime(0);
    EXPECT_EQ(Player().StartAdFreeCountDown(), GamePlayer::CountDown::Started);
    EXPECT_EQ(Player().AdFreeTime.Value(), 600);

    // An hour passes on the clock but little more than a second in frames. The time left is taken
    // from the clock, and 600 less 3600 seconds ends at 0, not below.
    mPlatform.now += std::chrono::hours(1);
    StepSeconds(1.1f);
    EXPECT_EQ(Player().AdFreeTime.Value(), 0);
    EXPECT_EQ(Player().StartAdFreeCountDown(), GamePlayer::CountDown::NoCoolDown);
    Player().UpdateAdLimit({.type = 1, .remain_count = 0});
    EXPECT_EQ(Player().StartAdFreeCountDown(), GamePlayer::CountDown::NoViewsLeft);
    EXPECT_EQ(Player().AdRevivalTimes(), 5);

    Player().RecordAdFreeStartTime(0);
    // With the clock set back a day the wait is still the full 600 seconds and not a day longer.
    mPlatform.now -= std::chrono::hours(24);
    EXPECT_EQ(Player().AdFreeDiffTime(), 600);
}

// An inner point looks in DuplicateEventTable first: event 7 is there as "urn", while event 8 is
// not and falls back to "gate" of MapEventNumTable. PointID 21 has a row in the relation table, so
// the null for the inner point comes from its kind and not from a missing row.
TEST_F(GamePlayerTest, APointFindsItsIconAndOnlyAWorldPointItsRelation) {
    SetTable("MapEventNumTable",
             R"([{"ID": 1, "EventID": 7, "EventIcon": "box"}, {"ID": 1, "EventID": 8, "EventIcon": "gate"}])");
    SetTable("DuplicateEventTable", R"([{"ID": 1, "EventID": 7, "EventIcon": "urn"}])");
    SetTable("MapRelationMain1Table", R"([{"PointID": 21, "MainID": 1}])");
    const auto point = [](int eventID, MapPointType kind) {
        return MapPointData(21, eventID, EventEnum::Box, kind, 1);
    };

    EXPECT_EQ(point(7, MapPointType::Duplicate).GetIconName(), "box");
    EXPECT_EQ(point(7, MapPointType::Branch).GetIconName(), "box_branch");
    EXPECT_EQ(point(7, MapPointType::InnerDuplicate).GetIconName(), "urn_duplicate");
    EXPECT_EQ(point(8, MapPointType::InnerDuplicate).GetIconName(), "gate_duplicate");
    EXPECT_NE(point(7, MapPointType::Normal).GetMapRelationInfo(), nullptr);
    EXPECT_EQ(point(7, MapPointType::InnerDuplicate).GetMapRelationInfo(), nullptr);
}

using MidEventSaveTest = PlayerTest;

// The guide, the ad number, the ad's start time and the hourglasses are stored at once in the
// middle of an event. The 30 gold must not be stored with them, or a restart would keep the gain
// and offer the event again.
TEST_F(MidEventSaveTest, AGuideAVideoOrAnotherTryStoresNoneOfTheEventsGains) {
    StartRun();
    const int gold = Player().Gold.Value();
    Player().AddGold(30);
    Player().CheckGuide(GuideTopic::PlayerState);
    const int adID = Player().generateADID();
    Player().RecordAdFreeStartTime(5);
    Player().AddHourglass(-2);
    Player().SaveHourglass();
    Restart();
    EXPECT_EQ(Player().Gold.Value(), gold);
    EXPECT_EQ(Player().GameData().mListGuide.size(), 1);
    // A number given out before the restart must not be given out again.
    EXPECT_GT(Player().generateADID(), adID);
    EXPECT_EQ(Player().GameData().Hourglass, 3);
    EXPECT_GT(Player().AdFreeDiffTime(), 0);
}

}  // namespace
}  // namespace dusk
