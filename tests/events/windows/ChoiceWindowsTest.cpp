/*
 * Plays the event and story windows as a player would, by tapping options and waiting for text,
 * then checks gold, HP, cards and saved data. Most tests either write a one-page event into the
 * table or open a shipped one, tap a row, and play out the award pages, videos or battles that
 * follow. An option's outcomes form a chain in which the next one waits until the page before it
 * is closed. Much of the checking concerns moments when that chain could pay twice, stop short or
 * be saved half done.
 */
#include "battle/rules/GameController.h"
#include "events/windows/choices/SelectEventBUICtrl.h"
#include "events/windows/choices/SelectEventUICtrl.h"
#include "events/windows/choices/SelectStoryBigUICtrl.h"
#include "framework/core/Localize.h"
#include "player/state/TarotManager.h"
#include "playtest/Battle.h"
#include "playtest/Home.h"
#include "support/driver/StoryTest.h"
#include "support/models/LoopbackBackEnd.h"
#include "support/tables/TestTables.h"
#include "tables/ConstantTable.h"
#include "tables/TableData.h"

namespace dusk {
namespace {

constexpr int kIdunsOrchard = 80104;
constexpr int kSaga = 8022;

class ChoiceWindowsTest : public StoryTest {
protected:
    /// Opens an event of one page: an option with these columns, and then a way out.
    void Offer(std::string_view columns) {
        // Both rows share these columns, so they land on the same page. The weight of 1 for the
        // first outcome is already supplied, and having no rival it is sure to be drawn; callers
        // add its type, and a weight of their own for a second outcome.
        constexpr auto kPage = R"("ID": 1, "TalkTree": 1, "TalkTreeIndex": 1, "OptionTitle": "choice_leave")";
        SetTable("SelectEventBTable", fmt::format(R"([{{{0}, "Result1AProbability": 1, {1}}},
                                                      {{{0}, "Result1AProbability": 1, "Result1AType": 999}}])",
                                                  kPage, columns));
        Open<SelectEventBUICtrl>({1});
    }
    /// Waits for the list to slide in first.
    Vec2 Option(int number) {
        const std::string row = fmt::format("SelectEventBUI/SelectItem#{}", number);
        Reach(row);
        Wait(1.5f);
        // The row is located again, since a position read during the slide would be out of date.
        return Reach(row);
    }
};

TEST_F(ChoiceWindowsTest, BothArtifactsOfAChainAreKept) {
    const auto before = Player().GetArtifacts().size();
    Offer(R"("Result1AType": 16, "Result1AParam1": 5, "Result1AParam2": 1,
             "Result2AProbability": 1, "Result2AType": 16, "Result2AParam1": 5, "Result2AParam2": 1)");
    TapAt(Option(1));
    PlayOut();
    EXPECT_EQ(Player().GetArtifacts().size(), before + 2);
}

TEST_F(ChoiceWindowsTest, ADoubleTapPaysOnceAndTheNextOutcomeWaitsForThePage) {
    const int before = Gold();
    Offer(R"("OptionDelete": 1, "OptionParam1": 10, "Result1AType": 1, "Result1AParam1": 100,
             "Result2AProbability": 1, "Result2AType": 1, "Result2AParam1": 1000)");
    const Vec2 option = Option(1);
    TapAt(option);
    // Reuses the stored position, so the second tap follows at once without another wait.
    TapAt(option);
    UntilText("+100 Gold");
    // One payment of 10 and the first gain of 100 make +90. The 1000 may arrive only after the
    // award page is closed.
    EXPECT_EQ(Gold(), before + 90);
    PlayOut();
    EXPECT_EQ(Gold(), before + 1090);
}

TEST_F(ChoiceWindowsTest, ARefusalSaysWhyAndLeavesThePage) {
    const int gold = Gold();
    const int hp = Player().HP.Value();
    // With no cards in the pile, the upgrade outcome in the last case has nothing to work on.
    Player().CleanCardPile();
    const std::pair<std::string, std::string> refusals[] = {
        {fmt::format(R"("OptionDelete": 1, "OptionParam1": {})", gold + 1), "Not enough Gold"},
        {fmt::format(R"("OptionDelete": 2, "OptionParam1": {})", hp), "Not enough HP"},
        {R"("OptionDelete": 3, "OptionParam1": 202, "OptionParam2": 99)", "Not enough Agility"},
        {R"("Result1AType": 105, "Result1AParam1": 1)", Localize("no_card_can_upgrade")},
    };
    for (const auto& [columns, toast] : refusals) {
        Offer(columns);
        TapAt(Option(1));
        UntilText(toast);
        // The way out must still be there after a refusal, which shows that the page stayed open.
        TapAt(Option(2));
        UntilDone();
    }
    EXPECT_EQ(Gold(), gold);
    EXPECT_EQ(Player().HP.Value(), hp);
}

TEST_F(ChoiceWindowsTest, OnlyItsOwnVideoTurnsThePageAndOnlyOnce) {
    const int before = Gold();
    Open<SelectEventBUICtrl>({kIdunsOrchard});
    Option(1);
    // These messages arrive while the page is open but before its video was asked for, so they
    // must not turn it. The first option can still be tapped afterwards.
    for (const int message : {MsgDef::MSG_ADS_PREPARED, MsgDef::MSG_ADS_COMPLETE}) BaseUI::DispatchMessage(message);
    TapAt(Option(1));
    UntilText("stands in");
    UntilText("Its winter hoard");
    // Keeps playing until the next page can be tapped; the comma expression takes a step and then
    // reports that the wait is not over.
    Until([this] { return CanTap("SelectEventBUI/SelectItem#2") || (Play(), false); }, "the video to close");

    TapAt(Option(2));
    UntilText("+60 Gold");
    BaseUI::DispatchMessage(MsgDef::MSG_ADS_COMPLETE);  // Would drop the chain, and offer the gifts again.
    Tap("AwardPropertyPage/OKBtn");
    UntilDone();
    EXPECT_EQ(Gold(), before + 60);
}

TEST_F(ChoiceWindowsTest, WithoutASignalTheVideoSaysSoAndMayBeAskedForAgain) {
    const LoopbackBackEnd server(Machine());
    Machine().reachable = false;
    Open<SelectEventBUICtrl>({kIdunsOrchard});
    TapAt(Option(1));
    UntilText(Localize("signal_is_weak"));

    // The page is still open after the failure, so the same option can be tapped again without
    // reopening the window.
    Machine().reachable = true;
    TapAt(Option(1));
    UntilText("stands in");
}

TEST_F(ChoiceWindowsTest, TheChainGoesOnAfterABattle) {
    // The maximum is raised first, because healing stops at it. The extra HP lets the player
    // outlast the battle.
    Player().AddProperty(static_cast<int>(AttrEnum::MaxHP), 500);
    Player().AddHP(500);
    Offer(R"("Result1AType": 997, "Result1AParam1": 1001, "Result1AParam2": 1,
             "Result2AProbability": 1, "Result2AType": 1, "Result2AParam1": 1000)");
    TapAt(Option(1));
    PlayOut();
    EXPECT_EQ(Player().mKillMonster(), 1);
    // The division allows for other gold: any total from 1000 to 1999 passes, so the check is just
    // that the outcome after the battle was paid once.
    EXPECT_EQ(Gold() / 1000, 1);
}

// The event's point is played again after a restart, so a save inside its chain must not hold what came before.
class PaidRetryTest : public ChoiceWindowsTest, public testing::WithParamInterface<bool> {};

TEST_P(PaidRetryTest, StoresNoneOfTheChainsEarlierGains) {
    const bool inTheShop = GetParam();
    // Either empties the hourglasses, so that the retry has to go through the shop, or adds the
    // price of one retry.
    Player().AddHourglass(inTheShop ? -Player().Hourglass
                                    : Table<ConstantTable>().GetParam(ConstantTable::RebattleCost));
    // With 1 HP, standing idle soon loses the battle and brings up the retry button.
    Player().SetHP(1);
    // This save is the state that must come back after the restart; gold and hourglasses are noted
    // right after it.
    Player().SaveGameData();
    const int gold = Gold();
    const int hourglasses = Player().Hourglass;
    Offer(R"("Result1AType": 1, "Result1AParam1": 100,
             "Result2AProbability": 1, "Result2AType": 997, "Result2AParam1": 1001, "Result2AParam2": 1)");
    TapAt(Option(1));
    Tap("AwardPropertyPage/OKBtn");
    Until([] { return static_cast<bool>(CurrentBattle()); }, "the battle");
    StandIdle(*this);
    Tap("BtnReChallenge");
    if (inTheShop) {
        Tap("BtnAddHourglass");
        Until([&] { return Player().Hourglass > hourglasses; }, "the payment");
    }

    // Restarts and reads the save back. The 100 gold won before the battle must be absent, but the
    // retry's own trade must be kept: more hourglasses after the shop, fewer after paying.
    Start();
    EnterHome(*this);
    ASSERT_TRUE(Player().LoadPlayerData());
    EXPECT_EQ(Gold(), gold);
    EXPECT_EQ(Player().Hourglass > hourglasses, inTheShop);
    EXPECT_EQ(Player().Hourglass < hourglasses, !inTheShop);
}

INSTANTIATE_TEST_SUITE_P(ChoiceWindowsTest, PaidRetryTest, testing::Bool(),
                         [](const auto& info) { return info.param ? "AVideoInTheShop" : "AReChallenge"; });

TEST_F(ChoiceWindowsTest, EveryShippedPagedOptionCanBePlayedOut) {
    // High attributes meet the options' demands, and the large attack value is there to win the
    // battles they lead to.
    for (const int attribute : {101, 201, 202, 203}) Player().AddProperty(attribute, 500);
    Player().AddProperty(static_cast<int>(AttrEnum::CoefAttack), 1000000);
    for (const auto& option : Table<SelectEventBTable>().table) {
        // Later pages are reached by playing on from the first, so they are not opened directly.
        if (option.TalkTreeIndex != 1) continue;
        SCOPED_TRACE(option.OptionTitle);
        // Topped up for every option, since costs paid by earlier ones would otherwise add up
        // until one is refused.
        Player().AddGold(200);
        Player().AddHP(500);
        Open<SelectEventBUICtrl>({option.ID});
        TapAt(Option(option.OptionIndex));
        PlayOut();
    }
}

TEST_F(ChoiceWindowsTest, ACollectedTarotIsOfferedAndJoinsTheDeck) {
    constexpr int kBarrow = 80102, kFool = 4001;
    SetTable("TarotGrowthTable", R"([{"ID": 1, "Type": 1, "CardID1": 4001, "DrawProbability1": 1},
                                     {"ID": 23, "Type": 2, "CardID1": 4023, "DrawProbability1": 1}])");
    // The tarot has to be in the collection before the event offers its choice.
    Player().tarotManager().AddIntoTarotCards({kFool});
    Open<SelectEventBUICtrl>({kBarrow});
    TapAt(Option(3));
    Tap("AwardTarotPage/Grids/1");
    Tap("OKBtn_Award");
    UntilDone();
    EXPECT_THAT(Player().mListCardPile(), testing::Contains(kFool));
}

TEST_F(ChoiceWindowsTest, ATapCompletesAPageThenTurnsItAndTheSagaMovesOn) {
    Player().SetSelectEventAStoryIndex(1);
    Open<SelectStoryBigUICtrl>(kSaga);
    // The first tap completes page one, the second turns to page two and the third completes that,
    // so the same words are expected twice. The next tap leads to the choices.
    for (const char* page : {"A Titan", "Further on", "Further on"}) {
        Tap("SpeedBtn");
        EXPECT_THAT(TextOf("TalkText"), testing::HasSubstr(page));
    }
    Tap("SpeedBtn");
    Tap("SelectEventUI/Item#2");
    UntilText("You chose: The last hearth");
    PlayOut();
    EXPECT_EQ(Player().SelectEventAStoryIndex(), 3);

    // The wound leaves room for the healing of half the maximum, which would otherwise be cut off
    // at full HP.
    Player().AddHP(-40);
    const int hp = Player().HP.Value();
    Open<SelectStoryBigUICtrl>(kSaga);
    Tap("SkipBtn");
    UntilText("What do you feed the fire?");
    Tap("SelectEventUI/Item#2");
    PlayOut();
    EXPECT_EQ(Player().HP.Value(), hp + Player().MaxHP.Value() / 2);
}

TEST_F(ChoiceWindowsTest, AnOptionIsHiddenBelowItsAttribute) {
    constexpr int kPyre = 81102;
    Open<SelectEventUICtrl>(kPyre);
    UntilText("The ring");
    EXPECT_FALSE(IsTextShown("The mistletoe"));
    PlayOut();
    // One more point of agility is enough to reveal the option. The window is opened again so that
    // its list is built from the new value.
    Player().AddProperty(static_cast<int>(AttrEnum::Agility), 1);
    Open<SelectEventUICtrl>(kPyre);
    UntilText("The mistletoe");
}

TEST_F(ChoiceWindowsTest, AWindowWithNothingToShowCloses) {
    Open<SelectEventBUICtrl>({404});
    UntilDone();
    Open<SelectStoryBigUICtrl>(404);
    UntilDone();
    // Here the story row exists but its event does not, so the story must close without leaving an
    // empty choice window behind.
    SetTable("ApleSelectsTable", R"([{"ID": 1, "ChooseNum": 1, "EventID": 404, "DescImg": "choice_jar"}])");
    Open<SelectStoryBigUICtrl>(1);
    UntilDone();
    EXPECT_FALSE(IsWindowOpen("SelectEventUI"));
}

}  // namespace
}  // namespace dusk
