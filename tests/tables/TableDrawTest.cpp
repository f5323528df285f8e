/*
 * Checks the weighted draws of the tables against a random source whose first numbers are known,
 * so that each expected result can be worked out by hand. A fixture seeds the source and sets up
 * the run so that draws which reseed from it start at the same numbers. The tests then fill small
 * tables, draw, and compare the lines taken. Some also count how many numbers a draw used, since
 * an extra one would shift the draws that follow.
 */
#include "framework/core/Random.h"
#include "support/engine/EngineTest.h"
#include "support/tables/TestTables.h"
#include "tables/AllTables.h"

namespace dusk {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

/// Every draw here starts from the seed "abc", also those that reseed. From 1 to 100 its numbers read 61, 26, 18; from
/// 1 to 10 they read 1, 6, 8.
struct TableDraw : EngineTest {
    // A number n gives n % 100 + 1 in the range 1 to 100, so 2016499560 reads 61, and n % 10 + 1
    // in the range 1 to 10, where it reads 1.
    static constexpr std::array<uint32_t, 3> kNumbers = {2016499560, 1697507825, 3552123217};

    TableDraw() {
        // The run is declared last but is still installed before this body runs. Level and day now
        // add up to DefaultSeedAppend, which with the start time "abc" makes a reseeding draw
        // begin at the same numbers as the seed set below.
        run.day = Util::DefaultSeedAppend - run.level;
        Util::SetRandomSeed("abc");
    }

    /// How many numbers the source has given since it was seeded; 3 for any more than two.
    static int NumbersTaken() {
        // Finds the count by taking the next number and looking up its place, so the call itself
        // uses one up. A second call without a reseed between them gives a higher count.
        return static_cast<int>(std::ranges::find(kNumbers, Util::GetRandomNumber()) - kNumbers.begin());
    }

    // std::invoke reads the member through a line or through a pointer to one, so this serves both
    // kinds of list. The values are copied and do not depend on the list afterwards.
    template <class List, class Field>
    static std::vector<int> Column(const List& lines, Field field) {
        std::vector<int> values;
        for (const auto& line : lines) values.push_back(std::invoke(field, line));
        return values;
    }

    TestRun& run = TestRun::Install();
};

// The weights of ID 1 add up to 25, 25, 60, 61 and 100. The number 61 stops at event 4, 26 at
// event 3 and 18 at event 1, while event 2 with weight 0 adds nothing and cannot be reached. The
// failed picks for 9 and 2 come first and must not use up a number.
TEST_F(TableDraw, AWeightedPickTakesTheLineThatReachesTheNumber) {
    SetTable("RandomEventTable", R"([{"ID": 1, "Choose": 25, "EventID": 1}, {"ID": 1, "Choose": 0, "EventID": 2},
        {"ID": 1, "Choose": 35, "EventID": 3}, {"ID": 1, "Choose": 1, "EventID": 4}, {"ID": 1, "Choose": 39, "EventID": 5}, {"ID": 2}])");
    const RandomEventTable& events = Table<RandomEventTable>();
    EXPECT_FALSE(events.GetRandEventID(9));
    EXPECT_THAT(LoggedLines(), IsEmpty());
    EXPECT_FALSE(events.GetRandEventID(2));
    EXPECT_TRUE(Logged("not selected for 2"));
    for (const int expected : {4, 3, 1}) EXPECT_EQ(events.GetRandEventID(1)->EventID, expected);
}

TEST_F(TableDraw, ThemesAreDrawnInOrderOfTheirIdsAndStoriesNotAtAll) {
    SetTable("ApleSelectsTable", R"([{"ID": 1, "Type": 3, "ChooseNum": 1}, {"ID": 1, "ChooseNum": 2, "EventID": 7}])");
    EXPECT_EQ(Table<ApleSelectsTable>().GetLineByID(1, 2)->eventID, 7);

    SetTable("EventTextTable", R"([{"TextID": 1, "ID": 3, "ChooseNum": 5}, {"TextID": 1, "ID": 1, "ChooseNum": 5},
                                   {"TextID": 1, "ID": 1, "Index": 2, "ChooseNum": 90}])");
    // Theme 1 stands before theme 3 although its row comes later, and the line with Index 2 does
    // not count, so the weights are 5 and 5. The numbers 1, 6 and 8 out of 10 then give 1, 3 and
    // 3; in row order they would give 3, 1 and 1.
    for (const int expected : {1, 3, 3}) EXPECT_EQ(Table<EventTextTable>().GetTextThemeID(1), expected);
    EXPECT_EQ(Table<EventTextTable>().GetTextThemeID(2), -1);
}

TEST_F(TableDraw, ALibraryDealsPoolsInLineOrderAndDistinctCardsOfEach) {
    SetTable("CardLibraryOccTable",
             R"([{"ID": 1, "Property": 30, "CardID": 11}, {"ID": 1, "Property": 70, "CardID": 12}])");
    SetTable("CardClassifyTable",
             R"([{"ID": 11, "CardID": 100}, {"ID": 11, "CardID": 101}, {"ID": 11, "CardID": 102, "Choose": 0},
                                      {"ID": 12, "CardID": 200}])");
    const CardLibraryOccTable& libraries = Table<CardLibraryOccTable>();
    // An unknown library uses no number, so the next deal still begins with 61.
    EXPECT_THAT(libraries.GetCardListByID(9, 3), IsEmpty());
    // The pools drawn are 12, 11 and 11; the second card of pool 11 is excluded or has no weight.
    EXPECT_THAT(libraries.GetCardListByID(1, 3, {100}), ElementsAre(101, 200));
    EXPECT_TRUE(Logged("[CardClassifyTable] not found!!!"));

    Util::SetRandomSeed("abc");
    // Here the cards come in the order of the pools passed in. Card 200 is alone in its pool and
    // 101 is what 100 leaves behind, so the one real choice is the first card of pool 11, and it
    // costs the one number.
    EXPECT_THAT(Table<CardClassifyTable>().GetNumCardFromClassify({12, 11, 11}), ElementsAre(200, 100, 101));
    EXPECT_EQ(NumbersTaken(), 1);
}

TEST_F(TableDraw, TransformingGivesAnotherCardOrMinusOne) {
    SetTable("CardInfoTable", R"([{"id": 100}, {"id": 200, "CardLevel": 2}, {"id": 300, "CardLevel": 3}])");
    SetTable("OccCardTable", R"([{"ID": 1, "AllCard_lv1": 1, "AllCard_lv2": 2}])");
    // Library 0 is a trap: an occupation row without a library for the card's level must not be
    // read as naming library 0, which would give a card.
    SetTable("CardLibraryOccTable", R"([{"ID": 0, "CardID": 11}, {"ID": 1, "CardID": 11}, {"ID": 2, "CardID": 12}])");
    SetTable("CardClassifyTable",
             R"([{"ID": 11, "CardID": 100}, {"ID": 11, "CardID": 101}, {"ID": 12, "CardID": 200}])");
    EXPECT_EQ(TableDataExtension::TransformCard(100, 1), 101);
    // In turn: pool 12 holds nothing but card 200 itself, level 3 has no library, card 999 has no
    // row, and occupation 2 has no row.
    for (const auto& [card, occupation] : {std::pair{200, 1}, {300, 1}, {999, 1}, {100, 2}}) {
        // Clears the log so that each case has to write its own message.
        ClearLines();
        EXPECT_EQ(TableDataExtension::TransformCard(card, occupation), -1) << card;
        EXPECT_TRUE(Logged("[TransformCard]"));
    }
}

TEST_F(TableDraw, AnArtifactDealDrainsOnePoolBeforeTheNext) {
    SetTable("GetArtifactListTable",
             R"([{"ID": 1, "ChooseID": 60, "CardSortID": 1}, {"ID": 1, "ChooseID": 40, "CardSortID": 2}])");
    SetTable("ArtifactSortTable",
             R"([{"ID": 1, "ChoseID": 5, "ArtifactID": 10}, {"ID": 1, "ChoseID": 5, "ArtifactID": 11},
                                      {"ID": 2, "ArtifactID": 20}, {"ID": 2, "ArtifactID": 21}])");
    run.artifacts = {20};
    // The number 61 passes the 60 of pool 1 and opens pool 2, where 20 is owned and 21 is left.
    // With that pool empty the deal goes on to pool 1 for the other two.
    EXPECT_THAT(Table<GetArtifactListTable>().GetArtifactByID(1, 3), ElementsAre(21, 11, 10));
    run.artifacts = {10, 11, 20, 21};
    EXPECT_THAT(Table<GetArtifactListTable>().GetArtifactByID(1, 3), IsEmpty());
}

TEST_F(TableDraw, AGatherRepeatsOnlyWhatMayRepeatAndStopsWhenNoWeightIsLeft) {
    SetTable("RandomDivinationTable", R"([{"GatherID": 1, "Count": 3, "ChooseNum": 10, "Param1": 1},
        {"GatherID": 1, "ChooseNum": 90, "RandomType": 2, "Param1": 2},
        {"GatherID": 2, "Count": 3, "RandomType": 2, "Param1": 3}, {"GatherID": 2, "ChooseNum": 0}])");
    const auto draw = [](int id) {
        return Column(Table<RandomDivinationTable>().SelectLine(id), &RandomDivinationLine::Param1);
    };
    // The number 61 passes the weight 10 and takes the line with 90. Its RandomType 2 lets it come
    // once, so the other line fills the remaining two of the Count of 3.
    EXPECT_THAT(draw(1), ElementsAre(2, 1, 1));
    // The first line may not repeat and the second has no weight, so the draw ends with one line
    // instead of three.
    EXPECT_THAT(draw(2), ElementsAre(3));
    EXPECT_TRUE(Logged("SelectOneLine] is null "));
}

TEST_F(TableDraw, RewardsReadCountAndModeFromTheLineThatStandsFirst) {
    SetTable("MonsterAwardTable",
             R"([{"GatherID": 1, "ChildGather": 9, "ChooseCount": 2, "RandomType": 2, "ChooseNum": 90},
        {"GatherID": 1, "ChildGather": 1}, {"GatherID": 1, "ChildGather": 9, "ChooseCount": 3, "ChooseNum": 10}])");
    // In gather 9 the number 61 falls on the line of 90, and its RandomType 2 takes it out. The
    // line of 10 then stands first, so its count of 3 replaces 2 and it may repeat. The last 1 is
    // the weight of the line in gather 1.
    EXPECT_THAT(Column(Table<MonsterAwardTable>().GetLineByID(1), &MonsterAwardTable::Line::chooseNum),
                ElementsAre(90, 10, 10, 1));
}

TEST_F(TableDraw, ADungeonIsFilledAndShuffledFromItsOwnSeed) {
    SetTable("DuplicateEventTable",
             R"([{"ID": 1, "EventID": 1, "AssignCount": 2}, {"ID": 1, "EventID": 2, "Probability": 60},
        {"ID": 1, "EventID": 3, "Probability": 40}, {"ID": 1, "EventID": 4}, {"ID": 2, "EventID": 5, "AssignCount": 1}])");
    const auto fill = [](int level, int count, const DuplicateEventTable::Line* extra = nullptr) {
        return Column(Table<DuplicateEventTable>().GetRandomListByProbility(level, count, extra),
                      &DuplicateEventTable::Line::EventID);
    };
    // Event 1 is set twice by its AssignCount, and the one place left is drawn: 61 passes the 60
    // of event 2 and takes event 3. The shuffle then puts it in front.
    EXPECT_THAT(fill(1, 3), ElementsAre(3, 1, 1));
    const DuplicateEventTable::Line extra{.EventID = 9, .AssignCount = 1};
    // Assigned events are placed even beyond the count: one was asked for, and two of event 1 and
    // the extra one come back.
    EXPECT_THAT(fill(1, 1, &extra), ElementsAre(1, 9, 1));
    EXPECT_THAT(fill(1, 3), ElementsAre(3, 1, 1)) << "the extra line must not stay in the pool";
    // Level 2 has one assigned event and nothing with a weight, so the other three places stay
    // empty and the lack is logged.
    EXPECT_THAT(fill(2, 4), ElementsAre(5));
    EXPECT_TRUE(Logged("no weighted event"));
}

TEST_F(TableDraw, OpponentsAndSoulsAreTheSameAtEveryAsking) {
    SetTable("MonsterTable", R"([{"ID": 101}, {"ID": 102}])");
    SetTable("MonsterSelectTable",
             R"([{"ID": 1, "ChooseNum": 60, "MonsterID": 101}, {"ID": 1, "ChooseNum": 40, "MonsterID": 102}])");
    SetTable("SoulAwardTable",
             R"([{"ID": 1, "Probability": 60}, {"ID": 1, "Probability": 40, "PunishProp1": 5, "PunishID1": 1,
        "PunishProp3": 5, "PunisTitle3": "", "PunishDesc3": "", "PunishID3": 3}, {"ID": 3, "Probability": 18}, {"ID": 3, "Probability": 82}])");
    // The second round would differ if the draws went on from where the first round left the
    // source.
    for (int asking = 0; asking < 2; ++asking) {
        EXPECT_EQ(Table<MonsterSelectTable>().GetLineByGatherID(1)->MonsterID, 102);
        // The souls use three numbers in turn. 61 takes the second line of ID 1, 6 out of 10
        // passes the 5 of its first punishment and takes the one with ID 3, and 18 just reaches
        // the first line of ID 3. ID 2 has no lines, so its place is null and costs no number.
        const auto souls = Table<SoulAwardTable>().GetLines();
        EXPECT_EQ(souls.at(0)->PunishData->ID, 3);
        EXPECT_FALSE(souls.at(1));
        EXPECT_EQ(souls.at(2)->Probability, 18);
    }
}

// A monster whose row was damaged and left out of its table must not be drawn: its battle could not be set up, and
// the same place would draw it again at every visit.
TEST_F(TableDraw, AnOpponentWithoutAMonsterRowIsPassedOver) {
    SetTable("MonsterSelectTable",
             R"([{"ID": 1, "ChooseNum": 60, "MonsterID": 101}, {"ID": 1, "ChooseNum": 40, "MonsterID": 102},
                 {"ID": 2, "ChooseNum": 10, "MonsterID": 102}])");
    SetTable("MonsterTable", R"([{"ID": 101}])");
    const MonsterSelectTable& opponents = Table<MonsterSelectTable>();
    // The number 61 would take monster 102, as in the test above; without its row the draw falls
    // to 101.
    EXPECT_EQ(opponents.GetLineByGatherID(1)->MonsterID, 101);
    // Gather 2 offers nothing but the absent monster, so there is no opponent at all.
    EXPECT_FALSE(opponents.GetLineByGatherID(2));
    EXPECT_EQ(opponents.GetLineByGatherID(1)->MonsterID, 101);
    // Two gathers pass over monster 102 and gather 1 is asked twice, yet one line is logged, and
    // it names the gather that was asked first.
    EXPECT_EQ(std::ranges::count_if(LoggedLines(),
                                    [](const std::string& line) { return line.find("monster 102") != line.npos; }),
              1);
    EXPECT_TRUE(Logged("MonsterSelectTable gather 1 passes over monster 102"));
}

TEST_F(TableDraw, OnlyASoundWithSeveralClipsTouchesTheSource) {
    SetTable("MusicTable",
             R"([{"type": 4, "index": "fallback"}, {"type": 4, "param": 2, "index": "heavy", "weight": 98},
        {"type": 4, "param": 2, "index": "light", "weight": 0},
        {"type": 4, "param": 3, "index": "lucky", "weight": 32}, {"type": 4, "param": 3, "index": "unlucky", "weight": 66}])");
    const auto clip = [](int param) {
        return Table<MusicTable>().GetLineByMusicType(MusicTable::MusicType::UI, param)->musicName;
    };
    // Moves the source on by one, so that a reseed by the next lookup would show as 0 and a draw
    // as 2.
    Util::GetRandomNumber();
    EXPECT_EQ(clip(7), "fallback");
    EXPECT_EQ(NumbersTaken(), 1);
    EXPECT_EQ(clip(2), "heavy");
    // Each clip adds a number from 0 to 99 to its weight and the highest sum wins, here 92 against
    // 91. The 60 and 25 are the first two numbers of the seed, so this draw starts from a reseed.
    EXPECT_EQ(clip(3), "lucky") << "32 + 60 beats 66 + 25";
    EXPECT_EQ(NumbersTaken(), 2);
}

TEST_F(TableDraw, SkillsAreShuffledApartFromTheSharedSource) {
    SetTable("MonsterSkillSetTable",
             R"([{"ID": 1, "Probability": 0, "ArtifactID": 1}, {"ID": 1, "Probability": 2, "ArtifactID": 2}])");
    const MonsterSkillSetTable& sets = Table<MonsterSkillSetTable>();
    // Five are asked for and two exist, so both come back, also the one with probability 0. Their
    // order is left open.
    EXPECT_THAT(Column(sets.GetRandomLineByID(1, 5), &MonsterSkillSetTable::Line::ArtifactID),
                testing::UnorderedElementsAre(1, 2));
    EXPECT_THAT(sets.GetRandomLineByID(2, 1), IsEmpty());
    int weightless = 0;
    for (int i = 0; i < 1000; ++i) weightless += sets.GetRandomLineByID(1, 1).at(0)->ArtifactID == 1;
    // These draws do not follow the seed, so the bounds are loose: a line without weight must come
    // first at times, but clearly less often than one time in two.
    EXPECT_GT(weightless, 0);
    EXPECT_LT(weightless, 400);
    // Comes last because the check itself takes a number.
    EXPECT_EQ(NumbersTaken(), 0);
}

}  // namespace
}  // namespace dusk
