/*
 * Plays whole events through the "EventSelectTipUI" window and checks what they leave behind. A
 * test enters an event of some kind with chosen unlocks, picks options by their number, and
 * compares gold, deck, artifacts and the options still offered. Table rows are swapped before the
 * step that draws from them, so that a random draw has a known result. Option 3 is the way out of
 * an event, and a spent option disappears from the offered list. Loops that need a clean player
 * for each case call Start and JumpToChapter again before they change tables or enter.
 */
#include <ranges>

#include "map/model/MapController.h"
#include "support/driver/EventTest.h"
#include "support/tables/TestTables.h"
#include "tables/Extend/ArtifactTable.Extend.h"
#include "tables/Outcome.h"

namespace dusk {
namespace {

using Ids = std::vector<int>;

class EventWindowTest : public EventTest {
protected:
    /// Makes every draw of the gather this one outcome.
    static void FixGather(int gather, int type, int first, int second = 0) {
        // The whole table is replaced, so just one gather has a row at a time. FixGather(7101,
        // Outcome::Gold, 5) leaves a single row with Param1 5 and Param2 0, and a second call
        // drops the row of the first.
        SetTable("RandomDivinationTable",
                 fmt::format(R"([{{"GatherID": {}, "Result": {}, "Param1": {}, "Param2": {}}}])", gather, type, first,
                             second));
    }

    // Checks after this call see what the save holds, because the game is launched anew. No
    // unlocks are passed to EnterEvent here, unlike in the first visit.
    void ContinueAtTheSamePoint(EventEnum kind, int eventID) {
        Player().SaveGameData();
        Launch();
        Tap("BtnStartAdventure");
        Tap("BtnContinue");
        EnterEvent(*this, kind, eventID);
    }
};

TEST_F(EventWindowTest, AFightClosesItsPointAfterTheRewards) {
    MakeUnbeatable();
    Enter(EventEnum::Monster, 1001, {11});
    // Read before the fight, to be compared with the current point once the window has closed.
    const int point = Player().UsingPointID();
    Choose(11);
    // Waits for both the item of option 11 and a reachable option 2, since the fight can only be
    // chosen when the reward no longer covers the window.
    Collect([] { return !Player().GetItems().empty() && CanTap(Option(2)); });
    Choose(2);
    WinBattle();
    CollectUntilClosed("EventSelectTipUI");
    EXPECT_EQ(Player().mKillMonster(), 1);
    EXPECT_EQ(MapController::Instance().GetCurPointID(), point);
    Until([] { return !OpenPoints().empty(); }, "the way on");
}

// No option is chosen here, so the window can close only by itself. The four kinds run one after
// another in the same game.
TEST_F(EventWindowTest, AnEventWithNothingToShowClosesItself) {
    for (const EventEnum kind : {EventEnum::Box, EventEnum::Random, EventEnum::Select, EventEnum::Monster}) {
        Enter(kind, 77);
        UntilClosed("EventSelectTipUI");
    }
}

// Monster 999 has no row, as when a damaged row of MonsterTable is left out at loading. Every level's gather holds it,
// most heavily, beside the monsters given.
void GatherAMissingMonster(const Ids& others) {
    // Only the very first row goes without a comma, as the text is still empty then. With {102},
    // each of the nine gathers gets 999 at 1000 and 102 at 1, so a draw that did not pass over 999
    // would almost surely pick it.
    std::string rows;
    for (int gather = 1; gather <= 9; ++gather) {
        rows += fmt::format(R"({}{{"ID": {}, "ChooseNum": 1000, "MonsterID": 999}})", rows.empty() ? "" : ",", gather);
        for (const int monster : others) {
            rows += fmt::format(R"(,{{"ID": {}, "ChooseNum": 1, "MonsterID": {}}})", gather, monster);
        }
    }
    SetTable("MonsterSelectTable", "[" + rows + "]");
}

TEST_F(EventWindowTest, AFightPassesOverAMonsterThatHasNoRow) {
    GatherAMissingMonster({102});
    Enter(EventEnum::Monster, 1001);
    Choose(2);
    Until([] { return IsWindowOpen("BattleUI"); }, "the battle");
    EXPECT_EQ(MapController::Instance().CurMonsterID(), 102);
}

// With no other monster in the gathers, the event has to end without a choice, yet its point must
// still become the current one, or the map would offer no next step.
TEST_F(EventWindowTest, AFightWithNoMonsterLeftLeavesItsPointWithoutABattle) {
    GatherAMissingMonster({});
    Enter(EventEnum::Monster, 1001);
    const int point = Player().UsingPointID();
    UntilClosed("EventSelectTipUI");
    EXPECT_EQ(MapController::Instance().GetCurPointID(), point);
    Until([] { return !OpenPoints().empty(); }, "the way on");
}

// Two taps bring the first text back, so this talk has two pages. Another page in the event's data
// would make the last check fail.
TEST_F(EventWindowTest, TalkingTurnsThePagesAndWraps) {
    Enter(EventEnum::Merchant, 3001);
    EXPECT_EQ(Offered(), (Ids{1, 2, 3}));
    const std::string first = TextOf("EventSelectTipUI/DescText");
    Tap(Option(1));
    Wait(0.1f);
    EXPECT_NE(TextOf("EventSelectTipUI/DescText"), first);
    Tap(Option(1));
    Wait(0.1f);
    EXPECT_EQ(TextOf("EventSelectTipUI/DescText"), first);
}

TEST_F(EventWindowTest, AChestPaysOnceEvenAfterQuitting) {
    Enter(EventEnum::Box, 2001, {22});
    const int artifacts = Artifacts();
    Choose(2);
    CollectUntilBack();
    EXPECT_EQ(Artifacts(), artifacts + 2);
    EXPECT_FALSE(std::ranges::count(Offered(), 2));

    // The artifacts and the spent option have to be saved together: with only the artifacts kept,
    // the chest could be opened again after each launch.
    ContinueAtTheSamePoint(EventEnum::Box, 2001);
    EXPECT_FALSE(std::ranges::count(Offered(), 2));
    EXPECT_EQ(Artifacts(), artifacts + 2);
}

TEST_F(EventWindowTest, TheWindowReturnsAfterAChestsGuard) {
    // Event 5 is a chest made for this test, with a guard and the extra option 11. The row for 23
    // has Param 0 here and the fight always comes, while a later test sets -1 to have no guard.
    SetTable("AdventureUnlockedTable",
             R"([{"EventType": 2, "FuncID": 23, "Param": 0}, {"EventType": 2, "FuncID": 11}])");
    SetTable("BoxEventTable", R"([{"ID": 5, "CardNum": 1, "Gather": 1, "BoxMonsterID": 1004, "TextID": 2001,
        "OptionsCount": 3, "Text1": "event_option_open", "Options1": 2, "Text2": "event_option_leave", "Options2": 3,
        "Text3": "event_option_false_bottom", "Options3": 11, "Param3": "3|10000"}])");
    MakeUnbeatable();
    Enter(EventEnum::Box, 5, {11, 23});
    Choose(2);
    WinBattle();
    CollectUntilBack();
    // Option 2 counts as spent once the guard is beaten and the chest has paid, but the window
    // must come back for the extra.
    EXPECT_EQ(Offered(), (Ids{3, 11}));

    const int artifacts = Artifacts();
    Choose(11);
    CollectUntilBack();
    EXPECT_GT(Artifacts(), artifacts);
    Choose(3);
    Until([] { return !OpenPoints().empty(); }, "the way on");
}

TEST_F(EventWindowTest, TheSpringRefusesAnEmptyPurseAndThenTakesTheLastCoin) {
    Player().SetGold(0);
    Enter(EventEnum::Spring, 4001, {21});
    const int artifacts = Artifacts();
    Choose(2);
    UntilText("Not enough Gold");
    // A refused pick must leave no mark on the point, because the same option is chosen again
    // below.
    EXPECT_TRUE(Player().UsingPointData()->eventSelectTipOptions.empty());

    // One coin is the exact price: the purse goes from 1 to 0.
    Player().SetGold(1);
    Choose(2);
    // Grids count from 0, so this waits for a third artifact to choose from, although only one is
    // gained in the end.
    Reach("AwardArtifactPage/Grids/2");
    CollectUntilBack();
    EXPECT_EQ(Gold(), 0);
    EXPECT_EQ(Artifacts(), artifacts + 1);
}

TEST_F(EventWindowTest, RestHealsByTheBestUnlockAndBreaksCamp) {
    // Pairs of unlock and healed percent. The division drops the fraction: with a maximum of 81
    // and 55 percent, 4455 / 100 heals 44 and HP ends at 45.
    const std::pair<int, int> shares[] = {{0, 30}, {21, 40}, {23, 55}};
    for (const auto& [unlock, percent] : shares) {
        Enter(EventEnum::Camping, 5001, {unlock});
        // Starting from 1 leaves room for the largest share, so the cap at the maximum cannot hide
        // a wrong percentage.
        Player().SetHP(1);
        Choose(2);
        CollectUntilClosed("EventSelectTipUI");
        EXPECT_EQ(Player().HP.Value(), 1 + Player().MaxHP.Value() * percent / 100) << unlock;
    }
}

TEST_F(EventWindowTest, ACampAllowsRestOrForgeAndWaitsForItsExtras) {
    Enter(EventEnum::Camping, 5001, {11, 13});
    Choose(4);
    // Looking into the forge and leaving it unused spends nothing. Resting afterwards takes both 2
    // and 4 away, while the extras 11 and 13 keep the camp open, also after a new launch.
    GoBack();
    EXPECT_EQ(Offered(), (Ids{2, 3, 4, 11, 13}));
    Choose(2);
    CollectUntilBack();
    EXPECT_EQ(Offered(), (Ids{3, 11, 13}));
    ContinueAtTheSamePoint(EventEnum::Camping, 5001);
    EXPECT_EQ(Offered(), (Ids{3, 11, 13}));
}

TEST_F(EventWindowTest, ACampBreaksAfterItsLastExtra) {
    Enter(EventEnum::Camping, 5001, {11, 13});
    const Ids deck = Deck();
    const int artifacts = Artifacts();
    const int gold = Gold();
    Choose(4);
    TapTwice("ForgeBtn");
    EXPECT_EQ(Offered(), (Ids{3, 11, 13}));
    EXPECT_NE(Deck(), deck);
    Choose(13);
    TapTwice("RecycleBtn");
    EXPECT_EQ(Offered(), (Ids{3, 11}));
    // The extra removal is free, unlike one that is bought.
    EXPECT_EQ(Gold(), gold);
    // This is the last extra. The window then closes without option 3 being chosen.
    Choose(11);
    CollectUntilClosed("EventSelectTipUI");
    EXPECT_EQ(Deck().size(), deck.size() - 1);
    EXPECT_EQ(Artifacts(), artifacts + 1);
}

// With 49 gold both extras are refused. With 120 both are paid, and the 5 left at the end are the
// second draw's own prize, so the two prices add up to 120 and a double charge would show.
TEST_F(EventWindowTest, TheForgesExtrasAreRefusedForFreeAndPaidOnce) {
    Player().SetGold(49);
    Enter(EventEnum::Forging, 7001, {11, 12});
    for (const int funcID : {11, 12}) Choose(funcID);
    UntilText("Not enough Gold");
    // Gives a late charge time to show before the gold is compared.
    Wait(0.5f);
    EXPECT_EQ(Gold(), 49);

    Player().SetGold(120);
    const int maxHP = Player().MaxHP.Value();
    FixGather(7100, Outcome::Attribute, 101, 2);
    Choose(11);
    UntilText("Max HP +2");
    CollectUntilBack();
    // Set only after the first draw has been collected, because it removes the row of gather 7100.
    FixGather(7101, Outcome::Gold, 5);
    Choose(12);
    CollectUntilBack();
    EXPECT_EQ(Player().MaxHP.Value(), maxHP + 2);
    EXPECT_EQ(Gold(), 5);
    EXPECT_EQ(Offered(), (Ids{1, 2, 3}));
}

TEST_F(EventWindowTest, EachFortuneOptionDrawsItsOwnGather) {
    struct Case {
        EventEnum kind;
        int eventID, unlock, option, gather, gold;
    };
    // Each case pays its own amount, so a draw from another gather cannot pass unnoticed. Event
    // 9001 appears twice with option 2: unlock 21 moves the draw from 9101 to 9111. The -30 covers
    // a loss.
    const Case cases[] = {
        {EventEnum::Divination, 9001, 0, 2, 9101, 7},   {EventEnum::Divination, 9001, 21, 2, 9111, 8},
        {EventEnum::Divination, 9001, 11, 11, 9120, 9}, {EventEnum::Divination, 9001, 12, 12, 9121, 10},
        {EventEnum::Spring, 4001, 11, 11, 4100, 11},    {EventEnum::Recycle, 6001, 12, 12, 6100, -30},
        {EventEnum::Camping, 5001, 22, 2, 5100, 12},
    };
    for (const Case& each : cases) {
        Start();
        JumpToChapter(*this, 1);
        FixGather(each.gather, Outcome::Gold, each.gold);
        Enter(each.kind, each.eventID, {each.unlock});
        const int gold = Gold();
        Choose(each.option);
        Tap("AwardPropertyPage/OKBtn");
        // Option 2 ends the event by itself, while after an extra the window stays and has to be
        // left.
        if (each.option != 2) Choose(3);
        UntilClosed("EventSelectTipUI");
        EXPECT_EQ(Gold(), gold + each.gold) << each.gather;
    }
}

TEST_F(EventWindowTest, TheWindowReturnsAfterTheRiddlesFight) {
    // One riddle with one answer is all the table holds, so the tap below can lead only to the
    // fight.
    SetTable("SelectEventBTable", R"([{"ID": 90001, "TalkTree": 1, "TalkTreeIndex": 1, "Result1AProbability": 1,
        "Result1AType": 997, "Result1AParam1": 1001, "Result1AParam2": 1}])");
    MakeUnbeatable();
    Enter(EventEnum::Spring, 4001, {12});
    Choose(12);
    Reach("SelectEventBUI/SelectItem");
    Wait(1.5f);
    Tap("SelectEventBUI/SelectItem");
    WinBattle();
    CollectUntilBack();
    EXPECT_EQ(Offered(), (Ids{2, 3}));
}

TEST_F(EventWindowTest, AnUnlockChangesWhereTheGoodsComeFrom) {
    struct Case {
        EventEnum kind;
        int eventID, unlock, option;
        // A node that appears only when there are goods to show. Reaching it proves that they came
        // from the expected gather.
        const char* face;
        int gather;
    };
    const Case cases[] = {{EventEnum::Merchant, 3001, 22, 2, "ShopUI/BuyBtn", 3},
                          {EventEnum::Merchant, 3001, 11, 11, "ShopUI/BuyBtn", 4},
                          {EventEnum::Spring, 4001, 22, 2, "AwardArtifactPage/Grids/0", 6}};
    for (const Case& each : cases) {
        Start();
        JumpToChapter(*this, 1);
        // Every other gather is empty, and would show no goods.
        SetTable("GetArtifactListTable", fmt::format(R"([{{"ID": {}, "ChooseID": 1, "CardSortID": 1}}])", each.gather));
        // Both tables get the row, since a case may offer cards or artifacts.
        SetTable("CardLibraryOccTable", fmt::format(R"([{{"ID": {}, "Property": 1, "CardID": 101}}])", each.gather));
        Enter(each.kind, each.eventID, {each.unlock});
        Choose(each.option);
        Reach(each.face);
    }
}

TEST_F(EventWindowTest, EveryOptionCanBeLeftByOneWhoHasNothingToSpendOrGain) {
    const std::pair<EventEnum, int> events[] = {{EventEnum::Box, 2001},       {EventEnum::Merchant, 3001},
                                                {EventEnum::Spring, 4001},    {EventEnum::Camping, 5001},
                                                {EventEnum::Recycle, 6001},   {EventEnum::Forging, 7001},
                                                {EventEnum::Divination, 9001}};
    const auto isOver = [] { return !IsWindowOpen("EventSelectTipUI"); };
    for (const auto& [kind, eventID] : events) {
        Start();
        JumpToChapter(*this, 1);
        // Owning every artifact leaves none to gain.
        for (const auto& artifact : Table<ArtifactTable>().table) Player().AddArtifact(artifact.ID);
        // No guard, and no riddle: they have tests of their own.
        SetTable("AdventureUnlockedTable", R"([{"EventType": 2, "FuncID": 23, "Param": -1}])");
        SetTable("ApleSelectsTable", "[]");
        Enter(kind, eventID);
        // The list is taken once on entry. Going backwards tries the extras before option 2, which
        // may end the event and make the rest pointless.
        for (const int funcID : Offered() | std::views::reverse) {
            if (funcID == 3 || isOver()) continue;
            SCOPED_TRACE(fmt::format("option {} of {}", funcID, eventID));
            // The spring refuses an empty purse, so it gets the one coin it asks for.
            Player().SetGold(kind == EventEnum::Spring ? 1 : 0);
            Player().CleanCardPile();
            // The only card is an upgraded one (1101 + 1000), which leaves the forge nothing to
            // do.
            Player().AppendCard(2101);
            Choose(funcID);
            Wait(0.5f);
            // The condition also acts: it steps back out of any service window until the event is
            // over or option 3 can be tapped. The window is looked up first, as it may have closed
            // in the meantime.
            Collect([&] {
                if (CanTap("PlayerInfoUI/BtnBack")) GoBack();
                return isOver() || (BaseUI::GetWindow<EventSelectTipUICtrl>() && CanTap(Option(3)));
            });
            Wait(1);
        }
        if (!isOver()) Choose(3);
        Until([] { return !OpenPoints().empty(); }, "the way on");
    }
}

}  // namespace
}  // namespace dusk
