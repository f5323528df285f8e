/*
 * Plays the start of a run from the home window: the choice of a soul with its gift and price, the
 * pages of the opening, and the offer to continue a stored run. Most tests set tables or player
 * flags so that the outcome is known, and several launch again to see what was stored. The last
 * test uses no fixture: a bot plays each soul of the shipped table with each of its prices as far
 * as the opening.
 */
#include "engine/storage/Preferences.h"
#include "framework/core/Localize.h"
#include "player/state/RecordJson.h"
#include "playtest/Map.h"
#include "playtest/runs/Bot.h"
#include "support/driver/HomeTest.h"
#include "support/tables/TestTables.h"
#include "tables/CardTables.h"
#include "tables/MapLayoutTables.h"
#include "tables/SoulAwardTable.h"

namespace dusk {
namespace {

class RunStartTest : public HomeTest {
protected:
    void NewRun() {
        Tap("BtnStartAdventure");
        Tap("BtnNewGame");
        UntilWindow("SelectOccupationUI");
    }
    /// Taps through the opening page, and gives its numeral.
    std::string ReadOpening() {
        Reach("SpeedBtn");
        // Read before the taps, which leave this page for the map.
        const std::string numeral = TextOf("GameStartStoryUI/level");
        while (!Player().HasReadStory()) Tap("SpeedBtn");
        UntilWindow("MapSwitchEffectUI");
        return numeral;
    }
};

TEST_F(RunStartTest, ASoulTakesEffectOnceAndIsSaved) {
    Launch();
    // One row for each slot. Soul 1 names entry 1 of the table below as its first gift and entry 2
    // as its price, and its second gift names two groups of cards. Souls 2 and 3 have no price,
    // which the window words as asking nothing.
    SetTable("SoulAwardTable",
             R"([{"ID": 1, "AwardTitle1": "soul_king_gift", "AwardResult11": 1, "PunishProp1": 1, "PunishID1": 2,
        "AwardTitle2": "soul_king_gift", "AwardDesc2": "", "AwardResult21": 1000002, "AwardResult22": 1000016},
        {"ID": 2, "AwardTitle1": "soul_king_gift", "AwardResult11": 1}, {"ID": 3, "AwardTitle1": "soul_king_gift"}])");
    // Entry 1 gives 50 gold and entry 2 takes 10 HP, as the checks after the restart show.
    SetTable("RandomDivinationTable",
             R"([{"GatherID": 1, "Result": 1, "Param1": 50}, {"GatherID": 2, "Result": 6, "Param1": -10}])");
    NewRun();
    const int gold = Player().Gold.Value();
    const Vec2 otherSoul = Reach("BtnSecond");
    Tap("BtnSecond");
    UntilText("Asks nothing");
    Tap("BtnFirst");
    // Going from the second soul back to the first is only a selection, so the gold must not have
    // moved yet.
    Until([] { return !IsTextShown("Asks nothing"); }, "the first soul");
    EXPECT_EQ(Player().Gold.Value(), gold);

    const Vec2 confirm = Reach("BtnConfirm");
    // The burst confirms, taps the other soul and confirms again. Only the first tap may count: a
    // switch would lose the cards, and a second payment would give 100 gold instead of 50.
    for (const Vec2 point : {confirm, otherSoul, confirm}) TapAt(point);
    Tap("AwardPropertyPage/OKBtn");
    UntilText("will be waiting");

    Launch();
    std::vector<int> deck = Table<CardClassifyTable>().GetCardsByClassify(1000002);
    // The first group is given whole, the second adds only its first card, and the order of the
    // pile counts in the comparison.
    deck.push_back(Table<CardClassifyTable>().GetCardsByClassify(1000016).at(0));
    EXPECT_EQ(Player().mListCardPile(), deck);
    EXPECT_EQ(Player().Gold.Value(), gold + 50);
    EXPECT_EQ(Player().HP.Value(), Player().MaxHP.Value() - 10);
    EXPECT_FALSE(Player().GameData().IsShowSelectOccupation);
}

TEST_F(RunStartTest, WithNoSoulDueEachRunGoesStraightToTheNextPageOfTheOpening) {
    // The third run shows II again, so the numeral does not rise past the second page.
    for (const char* page : {"I", "II", "II"}) {
        Launch();
        Player().SetNewSoulAwardNum(0);
        Player().SetIsShowSelectOccupation(false);
        NewRun();
        UntilText("Defeat a chapter's boss");
        EXPECT_FALSE(CanTap("BtnFirst"));
        EXPECT_EQ(ReadOpening(), page);
        // Stores the page just read, so that the next launch in the loop goes on from it.
        Player().SaveGameData();
    }
}

TEST_F(RunStartTest, AnOpeningWithoutPagesCountsAsRead) {
    Launch();
    // With no page there is nothing to tap: the map's window must come by itself and the story
    // must still be marked as read.
    SetTable("GameStoryTable", "[]");
    Player().SetNewSoulAwardNum(0);
    Player().SetIsShowSelectOccupation(false);
    NewRun();
    UntilWindow("MapSwitchEffectUI");
    EXPECT_TRUE(Player().HasReadStory());
}

TEST_F(RunStartTest, OnlyASavedRunCanBeContinued) {
    Launch();
    Tap("BtnStartAdventure");
    // Waiting for this button shows that the window is up; before that, a missing continue button
    // would prove nothing.
    Reach("BtnNewGame");
    EXPECT_FALSE(FindNode("BtnContinue"));

    Start();
    JumpToChapter(*this, 2, [] { StandAt(4); });
    Launch();
    Tap("BtnStartAdventure");
    Reach("BtnContinue");
    EXPECT_EQ(TextOf("TxtChpterName"), "Chapter 2-" + Localize(Table<SceneConfigTable>().GetLine(2)->SceneName));
    EXPECT_EQ(TextOf("TxtChpterNum"), "4 / 16");
    Tap("BtnContinue");
    Until([] { return !OpenPoints().empty(); }, "the map");
    EXPECT_EQ(Player().MapPointID(), 4);

    // Only a damaged store holds a run past the last chapter: there is no map to play it on.
    Start();
    JumpToChapter(*this, 3, [] {});
    // Chapter 3 is the last, so this makes the stored run claim chapter 4.
    ++Player().PlayerData().GameLevel;
    Player().SaveGameData();
    // And the profile, whose one member cannot be read.
    RecordJson::Json profile = RecordJson::Parse(Service<Preferences>().GetString(GamePlayer::GameDataKey));
    // The text stands where a number is read. It is written after SaveGameData(), which would
    // otherwise replace it with a sound profile.
    profile["Crystal"] = "many";
    Service<Preferences>().SetString(GamePlayer::GameDataKey, RecordJson::Dump(profile));
    // Taken before the restart, since the profile that names the run's key is about to be set
    // aside.
    const std::string runKey = Player().GameData().PlayerData.value();
    Start();
    // The player is told of each record that was set aside, and where, one after the other.
    UntilWindow("StoreNoticeUI");
    EXPECT_THAT(TextOf("StoreNoticeUI/TxtMessage"), testing::HasSubstr("Unreadable.GameData."));
    Tap("StoreNoticeUI/BtnOk");
    EXPECT_THAT(TextOf("StoreNoticeUI/TxtMessage"), testing::HasSubstr("Unreadable." + runKey));
    Tap("StoreNoticeUI/BtnOk");
    // Launch() would have gone straight on to the home scene, so this part starts the game and
    // enters home in two steps, with the notices between.
    EnterHome(*this);
    Tap("BtnStartAdventure");
    Reach("BtnNewGame");
    EXPECT_FALSE(FindNode("BtnContinue"));
}

/// Puts a soul's gift and one of its prices into all three slots.
void OfferOnly(const SoulAwardTable::Line& soul, std::size_t price) {
    // A soul without a second gift gets two zeros, and one without prices gets a cost of 0.
    const std::array deck = soul.AwardList.size() > 1 ? soul.AwardList[1].Result : std::array{0, 0};
    const int cost = soul.PunishList.empty() ? 0 : soul.PunishList[price].ID;
    const auto row = [&](int slot) {
        return fmt::format(
            R"({{"ID": {}, "AwardTitle1": "soul_king_gift", "AwardResult11": {}, "AwardTitle2": "soul_king_gift", "AwardDesc2": "",
            "AwardResult21": {}, "AwardResult22": {}, "PunishProp1": {}, "PunishID1": {}}})",
            slot, soul.AwardList[0].Result[0], deck[0], deck[1], cost, cost);
    };
    // With three equal rows, it does not matter which slot the bot picks.
    SetTable("SoulAwardTable", fmt::format("[{}, {}, {}]", row(1), row(2), row(3)));
}

TEST(ShippedSoulsTest, EverySoulWithEveryPriceLeadsToTheMapAndChangesTheRun) {
    Bot bot({}, Policy::Greedy);
    const auto run = [] {
        GamePlayer& player = GamePlayer::Instance();
        return std::tuple(player.mListCardPile(), player.GetArtifactPlies(true), player.Gold.Value(),
                          player.MaxHP.Value());
    };
    bot.Start();
    bot.UntilWindow("MainUI");
    // A copy, because OfferOnly() replaces the table while the loop is still running over the
    // souls.
    const std::deque<SoulAwardTable::Line> souls = Table<SoulAwardTable>().table;
    // An empty table would let the loops below pass without trying anything.
    ASSERT_GE(souls.size(), 9u);
    for (const SoulAwardTable::Line& soul : souls) {
        // A soul without prices still gets one round, with price 0; one with three prices gets
        // three.
        for (std::size_t price = 0; price < std::max<std::size_t>(soul.PunishList.size(), 1); ++price) {
            SCOPED_TRACE(fmt::format("{}, price {}", soul.Desc, price));
            bot.Start();
            EnterHome(bot);
            OfferOnly(soul, price);
            GamePlayer::Instance().SetNewSoulAwardNum(1);
            bot.Tap("BtnStartAdventure");
            bot.Tap("BtnNewGame");
            const auto before = run();
            // Each poll lets the bot act, and the wait ends only when Play() gives false while the
            // opening is open.
            bot.Until([&] { return !bot.Play() && IsWindowOpen("GameStartStoryUI"); }, "the opening", 60);
            // One difference in the cards, artifacts, gold or maximum HP is enough. Current HP is
            // not compared.
            EXPECT_NE(run(), before);
        }
    }
    // Stopping first lets faults from the shutdown be counted. There is no HomeTest here to check
    // them at the end.
    bot.Stop();
    EXPECT_THAT(bot.Faults(), testing::IsEmpty());
}

}  // namespace
}  // namespace dusk
