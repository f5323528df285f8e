/*
 * Checks how event rows become pages of options, how an option's cost is tested and charged, and
 * how its outcomes change the player and are reported. Rows are written into the tables by each
 * test, and draws come from a fixed seed, so results that depend on chance can be compared
 * exactly. Outcomes pass through a receiver that writes each call into a string. The player is one
 * shared instance, which the fixture sets up again with known attributes before each test.
 */
#include "events/model/EventModel.h"

#include <fmt/ranges.h>

#include "framework/core/Random.h"
#include "player/state/GamePlayer.h"
#include "support/engine/EngineTest.h"
#include "support/tables/TestTables.h"

namespace dusk {
namespace {

using Check = EventModel::ParseLineResult;
using testing::ElementsAre;

/// Takes every kind but experience, and writes down what it is told.
struct Receiver : IEventResultQuit,
                  IEventResultDefault,
                  IEventResultBonusCards,
                  IEventResultBonusTarots,
                  IEventResultWatchAds,
                  IEventResultAddGold,
                  IEventResultAddItem,
                  IEventResultUpdateProperty,
                  IEventResultAddHp,
                  IEventResultForge,
                  IEventResultRandomCard,
                  IEventResultRecyleCards,
                  IEventResultTalk,
                  IEventResultAtifact,
                  IEventResultFight {
    void Quit() override { Note("quit"); }
    void Default() override { Note("default"); }
    void BonusCards(std::vector<int> ids, bool giveUp, bool select) override { Note("cards", ids, giveUp, select); }
    void BonusTarots(std::vector<int> ids, bool giveUp, bool select) override { Note("tarots", ids, giveUp, select); }
    void ShowAds(int index) override { Note("ad", index); }
    void AddGold(int gold, const std::string& title) override { Note("gold", gold, title); }
    void AddItem(int id, int number, const std::string&) override { Note("item", id, number); }
    void UpdateProperty(int id, int value, const std::string&) override { Note("attribute", id, value); }
    void AddHP(int hp, const std::string&) override { Note("hp", hp); }
    void Forge(int number, bool select) override { Note("forge", number, select); }
    void RandomCard(int number, bool select) override { Note("change", number, select); }
    void RecyleCards(int number, bool select) override { Note("recycle", number, select); }
    void Talk(int index) override { Note("talk", index); }
    void BonusAtifact(std::vector<int> ids, bool giveUp, bool select, const std::string&, int type) override {
        Note("artifacts", ids, giveUp, select, type);
    }
    void Fight(int event, int level) override { Note("fight", event, level); }

    // Appends the word and then each value with a space before it, so one call reads like "item 2
    // 1".
    void Note(const char* what, const auto&... values) {
        told += what;
        ((told += fmt::format(" {}", values)), ...);
    }
    std::string told;
};

struct EventModelTest : EngineTest {
    // The property row must be in place before the player is initialised from its id. The seed
    // comes last, because a draw made after it would shift the numbers the tests count on.
    EventModelTest() {
        TestRun::Install();
        SetTable("PropertyTable",
                 R"([{"AttrID": 1000001, "HP": 100, "gold": 50, "Power": 7, "Agility": 2, "Intelligence": 3}])");
        player.LoadGameData();
        player.InitPlayerData(1000001);
        player.RefreshDispatch();
        Util::SetRandomSeed("abc");  // From 1 to 10 its numbers read 1, 6, 8.
    }

    // Uses a new receiver each time, so the string holds just what this one outcome reported.
    // Changes to the player do carry over from call to call.
    static std::string Apply(int type, int first = 0, int second = 0) {
        Receiver receiver;
        EventModel::ParseResult({0, "title", type, first, second}, receiver);
        return receiver.told;
    }
    // Joins the titles in page order, which lets one string show both the choice and the sorting.
    static std::string Page(int event, int index) {
        std::string titles;
        for (const auto* line : EventModel::GetEventPage(event, index)) titles += line->OptionTitle;
        return titles;
    }

    GamePlayer& player = GamePlayer::Instance();
};

TEST_F(EventModelTest, APageIsPickedThinnedAndSorted) {
    // Row z names no talk tree, so it appears on both pages, and its index of 9 puts it last. Row
    // "!" has a tree but no page index, so it is on neither. On page 2 the count of 2 on row d
    // applies to all three rows gathered with it, and the seeded draw drops e.
    SetTable("SelectEventBTable", R"([
        {"ID": 1, "OptionTitle": "z", "OptionIndex": 9},
        {"ID": 1, "OptionTitle": "b", "TalkTree": 1, "TalkTreeIndex": 1, "ChildGather": 1},
        {"ID": 1, "OptionTitle": "c", "TalkTree": 1, "TalkTreeIndex": 1},
        {"ID": 1, "OptionTitle": "!", "TalkTree": 2},
        {"ID": 1, "OptionTitle": "d", "TalkTree": 1, "TalkTreeIndex": 2, "ChildGather": 1, "OptionCount": 2},
        {"ID": 1, "OptionTitle": "e", "TalkTree": 1, "TalkTreeIndex": 2, "ChildGather": 1},
        {"ID": 1, "OptionTitle": "f", "TalkTree": 1, "TalkTreeIndex": 2, "ChildGather": 1}])");
    EXPECT_EQ(Page(1, 1), "bcz");
    EXPECT_TRUE(Logged("[EventModel]</color>wrrong talktree config for 1"));
    EXPECT_EQ(Page(1, 2), "dfz");
}

TEST_F(EventModelTest, WeightedThinningKeepsItsRangeAndEndsWhenNoWeightIsLeft) {
    // The draws are 1 and 6 in a range of 10. The first falls within a's weight of 2. With a gone,
    // b covers 1 to 4 and c covers 5 to 8, so 6 picks c. In event 2 nothing with a weight remains
    // after a, so the picking ends with one option although two were asked for.
    SetTable("SelectEventBTable", R"([
        {"ID": 1, "OptionTitle": "a", "RandomOption": 1, "OptionCount": 2, "OptionProbability": 2},
        {"ID": 1, "OptionTitle": "b", "OptionProbability": 4}, {"ID": 1, "OptionTitle": "c", "OptionProbability": 4},
        {"ID": 2, "OptionTitle": "a", "RandomOption": 1, "OptionCount": 2, "OptionProbability": 3},
        {"ID": 2, "OptionTitle": "b"}, {"ID": 2, "OptionTitle": "c"}])");
    EXPECT_EQ(Page(1, 1), "ac");
    EXPECT_EQ(Page(2, 1), "a");
}

TEST_F(EventModelTest, EachGroupWithAWeightGivesOneResult) {
    SetTable(
        "SelectEventBTable",
        R"([{"ID": 1, "Result1AProbability": 5, "Result1AType": 1, "Result1BProbability": 5, "Result1BType": 2}])");
    // Both choices weigh 5, so the draw of 1 gives A and the draw of 6 gives B. Groups without a
    // weight add no outcome.
    const EventModel::Line& line = Table<SelectEventBTable>().table[0];
    EXPECT_THAT(EventModel::GetLineResults(line), ElementsAre(Outcome{5, "", 1}));
    EXPECT_THAT(EventModel::GetLineResults(line), ElementsAre(Outcome{5, "", 2}));
}

TEST_F(EventModelTest, CostsAreCheckedAndOnlyChargedOnRequest) {
    const auto parse = [](int kind, int first, int second, bool apply) {
        const EventModel::Line line{.OptionDelete = kind, .OptionParam1 = first, .OptionParam2 = second};
        return EventModel::ParseLine(&line, apply);
    };
    // The player has 50 gold, 100 HP and attributes of 7, 2 and 3. Gold may be spent to the last
    // coin, but a blood price must leave at least 1 HP: 99 passes and 100 does not. An attribute
    // id other than 201 to 203 passes whatever the amount, while an unknown kind of cost fails.
    const std::tuple<int, int, int, Check> cases[] = {
        {0, 999, 0, Check::Success},
        {1, 50, 0, Check::Success},
        {1, 51, 0, Check::NotEnoughGold},
        {2, 99, 0, Check::Success},
        {2, 100, 0, Check::NotEnoughBlood},
        {3, 201, 7, Check::Success},
        {3, 201, 8, Check::NotEnoughStrength},
        {3, 202, 3, Check::NotEnoughAgility},
        {3, 203, 4, Check::NotEnoughIntelligence},
        {3, 204, 99, Check::Success},
        {4, 0, 0, Check::Fail},
    };
    for (const auto& [kind, first, second, expected] : cases)
        EXPECT_EQ(parse(kind, first, second, false), expected) << kind << ' ' << first;
    EXPECT_EQ(EventModel::ParseLine(nullptr, true), Check::NullLine);

    // The checks above charged nothing, although several succeeded: 50 - 20 and 100 - 30 are what
    // remain.
    parse(1, 20, 0, true);
    parse(2, 30, 0, true);
    EXPECT_EQ(player.Gold.Value(), 30);
    EXPECT_EQ(player.HP.Value(), 70);
}

TEST_F(EventModelTest, GainsChangeThePlayerOnlyWhenTheReceiverTakesThem) {
    EXPECT_EQ(Apply(1, 10), "gold 10 title");
    EXPECT_EQ(Apply(0, 5), "default");
    // The default outcome also pays its first number: 50 + 10 + 5.
    EXPECT_EQ(player.Gold.Value(), 65);
    EXPECT_EQ(Apply(6, -5), "hp -5");
    // HP stood at 95 of 100, so what is reported is the 5 really gained, not the 50 offered.
    EXPECT_EQ(Apply(6, 50), "hp 5");
    // Types 9 and 10 count in ten-thousandths: -2500 of 100 HP is -25, and 5000 of a strength of 7
    // is 3.5, cut to 3. Strength then ends at 7 + 3 + 1 = 11.
    EXPECT_EQ(Apply(10, -2500), "hp -25");
    EXPECT_EQ(player.HP.Value(), 75);
    EXPECT_EQ(Apply(9, 201, 5000), "attribute 201 3");
    EXPECT_EQ(Apply(2, 201, 1), "attribute 201 1");
    EXPECT_EQ(player.Strength(), 11);

    // This receiver does not take experience, so the player gains none.
    EXPECT_EQ(Apply(5, 30), "");
    EXPECT_EQ(player.Exp(), 0);
    struct : IEventResultAddExp {
        void AddExp(int) override {}
    } learner;
    // The learner's handler is empty, yet experience rises: the model changes the player itself.
    // Gold is refused in turn, as the learner does not take it.
    EventModel::ParseResult({0, "", 5, 30}, learner);
    EventModel::ParseResult({0, "", 1, 30}, learner);
    EXPECT_EQ(player.Exp(), 30);
    EXPECT_EQ(player.Gold.Value(), 65);
}

TEST_F(EventModelTest, OtherKindsAreReportedWithTheirFlags) {
    // Each pool leads to a single entry, so no draw can alter the ids: library 2 points to class 1
    // and card 40, and artifact list 2 points to sort 1 and artifact 60.
    SetTable("CardLibraryOccTable", R"([{"ID": 2, "CardID": 1}])");
    SetTable("CardClassifyTable", R"([{"ID": 1, "CardID": 40}])");
    SetTable("GetArtifactListTable", R"([{"ID": 2, "CardSortID": 1}])");
    SetTable("ArtifactSortTable", R"([{"ID": 1, "ArtifactID": 60}])");
    // The two flags tell whether the player may give up and whether they select. Artifact outcomes
    // also pass their type on, which tells apart kinds with equal flags.
    const std::pair<int, const char*> cases[] = {
        {4, "item 2 1"},
        {7, "cards [40] true true"},
        {11, "cards [40] false true"},
        {15, "cards [40] false false"},
        {13, "artifacts [60] false true 13"},
        {14, "artifacts [60] false true 14"},
        {16, "artifacts [60] false false 16"},
        {17, "tarots [40] true true"},
        {18, "ad 2"},
        {101, "forge 2 true"},
        {105, "forge 2 false"},
        {102, "change 2 true"},
        {106, "change 2 false"},
        {103, "recycle 2 true"},
        {104, "recycle 2 false"},
        {997, "fight 2 1"},
        {998, "talk 2"},
        {999, "quit"},
        {3, ""},
        {8, ""},
        {12, ""},
    };
    for (const auto& [type, told] : cases) EXPECT_EQ(Apply(type, 2, 1), told) << type;
}

}  // namespace
}  // namespace dusk
