/*
 * Checks lookups that involve no draw: which line a table gives for an id, a level, a day or an
 * occupation, and what it gives when there is none. Several getters take part of their key from
 * the installed run, so the tests change the run's fields between calls and expect the next call
 * to follow. Failed lookups return null, zero or an empty list, and some leave a line in the log.
 */
#include "support/engine/EngineTest.h"
#include "support/tables/TestTables.h"
#include "tables/AllTables.h"

namespace dusk {
namespace {

struct TableLookup : EngineTest {
    TestRun& run = TestRun::Install();
};

TEST_F(TableLookup, AMapVariantFollowsTheIndexOrTheDay) {
    const char* variants = R"([{"LinkID": 1, "PointID": 10, "MainID": 1}, {"LinkID": 2, "PointID": 20, "MainID": 1},
        {"LinkID": 2, "PointID": 21, "BelongPointID": 12.1}, {"LinkID": 2, "PointID": 22, "BelongPointID": 12.9, "TransferID": 3},
        {"LinkID": 2, "PointID": 3}, {"LinkID": 3, "PointID": 30, "MainID": 1}])";
    SetTable("MapRelationMain1Table", variants);
    SetTable("MapRelationMain3Table", variants);
    const MapRelationTable& maps = Table<MapRelationTable>();
    // Index 7 wraps around the three layouts: 7 % 3 is 1, which is layout 2.
    EXPECT_EQ(maps.GetLineByMainID(5, 1, 7)->PointID, 20);
    EXPECT_EQ(maps.GetMainPointCount(1, 7), 1);
    // The whole part of BelongPointID names the main point, so 12.1 and 12.9 both belong to 12.
    // The end is point 22, the later one, which carries a TransferID.
    EXPECT_EQ(maps.GetBranchEndPointID(1, 12, 7), 22);

    // Level 3 goes by the run's day and ignores the index, which would have given layout 2.
    EXPECT_TRUE(maps.GetMapRelationData(3, 7).empty()) << "day 0 has no variant";
    run.totalDays = 3;
    run.day = 5;
    // Day 5 lies beyond the 3 days of the run and gives layout 3, where main point 1 is point 30;
    // by index 7 it would be point 20.
    EXPECT_EQ(maps.GetLineByMainID(3, 1, 7)->PointID, 30);
    EXPECT_TRUE(maps.GetMapLevelByLevel(3)->IsEndLevel());
    EXPECT_EQ(maps.GetMapLevelByLevel(8)->GetMapLevelType(), 2);

    EXPECT_FALSE(maps.GetLineByPointID(2, 1, 7)) << "an empty table";
    EXPECT_FALSE(maps.GetLineByPointID(17, 1, 7)) << "no such level";
}

TEST_F(TableLookup, MapEventsAndDungeonShapesFollowTheRun) {
    SetTable("MapEventNumTable", R"([{"ID": 1, "EventID": 7, "EventNum": 2}, {"ID": 5, "EventID": 7, "EventNum": 3}])");
    // Levels 0 and 9 read the row with ID 1 and level 8 the row with ID 5. Level 2 finds no row
    // and counts 0 events.
    for (const auto& [level, total] : {std::pair{0, 2}, {9, 2}, {8, 3}, {2, 0}}) {
        run.level = level;
        EXPECT_EQ(Table<MapEventNumTable>().GetTotalEventNum(), total) << level;
    }
    EXPECT_FALSE(Table<DuplicateEventTable>().GetLineByEventID(7));

    SetTable("DuplicateRelationTable", R"([{"EndPointCount": 2, "LinkID": 1, "PointID": 1, "RearID1": 11},
                                           {"EndPointCount": 2, "LinkID": 1, "PointID": 11, "RearID1": 2},
                                           {"EndPointCount": 2, "LinkID": 2, "PointID": 1, "RearID3": 12},
                                           {"EndPointCount": 2, "LinkID": 2, "PointID": 12, "RearID1": 3}])");
    const DuplicateRelationTable& shapes = Table<DuplicateRelationTable>();
    // Index 5 wraps around the two shapes: 5 % 2 is 1, which is shape 2. A negative index does not
    // wrap and gives no lines.
    run.dungeonIndex = 5;
    // Point 1 names point 12 in RearID3, so the search has to look beyond the first rear column.
    EXPECT_EQ(shapes.GetMainInfoByRearID(12, 2).size(), 1u);
    EXPECT_TRUE(shapes.GetLineByIDAndEndPointCount(1, 1).empty());
    run.dungeonIndex = -1;
    EXPECT_TRUE(shapes.GetRandomLineByEndPointCount(2).empty());
}

TEST_F(TableLookup, AChapterHasItsOwnPictures) {
    SetTable("SceneConfigTable",
             R"([{"ID": 1, "Name": "North"}, {"ID": 2, "Name": "Greece"}, {"ID": 11, "Name": "Pass"}])");
    // The name of the level's row is added in lower case. Levels 0 and 3 have no row and keep the
    // plain picture name.
    for (const auto& [level, picture] :
         {std::pair{1, "event_camp_north"}, {2, "event_camp_greece"}, {0, "event_camp"}, {3, "event_camp"}}) {
        run.level = level;
        EXPECT_EQ(Table<SceneConfigTable>().ChapterPicture("event_camp"), picture) << level;
    }
}

TEST_F(TableLookup, ALevelIsItsPlaceInTheOccupationsList) {
    SetTable("LevelToExpTable", R"([{"RoleID": 2, "Exp": 1}, {"Level": 7, "Exp": 10}, {"Level": 1, "Exp": 30}])");
    // The rows of the run's occupation are counted from 1 in table order and their Level column is
    // not used: the row marked 7 is level 1 and gives 10. Places 0 and 3 lie outside the list of
    // two and give 0.
    for (const auto& [level, exp] : {std::pair{0, 0}, {1, 10}, {2, 30}, {3, 0}}) {
        EXPECT_EQ(Table<LevelToExpTable>().GetExpByLevel(level), exp);
    }
    EXPECT_TRUE(Logged("找不到相应数据，level:3"));
    run.occupation = 9;
    EXPECT_FALSE(Table<LevelToExpTable>().GetLineByLevel(1));
}

TEST_F(TableLookup, TarotsAndTheirCosts) {
    SetTable(
        "TarotGrowthTable",
        R"([{"ID": 1, "CardID1": 10, "CardUpID1": 11}, {"ID": 2, "CardID1": 20, "CardID2": 30, "CardUpID2": 31}])");
    // Card 31 is the upgraded card in the second column pair, so it is found for RoleB and not for
    // RoleA.
    EXPECT_EQ(Table<TarotGrowthTable>().GetLineByCardID(31, TarotRole::RoleB)->ID, 2);
    EXPECT_FALSE(Table<TarotGrowthTable>().GetLineByCardID(31, TarotRole::RoleA));
    EXPECT_FALSE(Table<TarotGrowthTable>().GetTarotRoleCardByID(1, TarotRole::RoleB));

    SetTable("TarotDrawCostTable",
             R"([{"Type": 2, "Times": 2, "CrystalCost": 22}, {"Type": 1, "Times": 1}, {"Type": 2, "Times": 1}])");
    // Type 2 has no row for 5 times, so the row with the highest Times, 2, sets the cost. A type
    // without rows gives null.
    EXPECT_EQ(Table<TarotDrawCostTable>().GetLineByTimes(5, 2)->CrystalCost, 22);
    EXPECT_FALSE(Table<TarotDrawCostTable>().GetLineByTimes(1, 3));
}

TEST_F(TableLookup, StoriesAndDialogues) {
    SetTable(
        "GameStoryTable",
        R"([{"ID": 1, "UseID": 1, "Param": 100}, {"ID": 2, "UseID": 1, "Param": 3}, {"ID": 3, "UseID": 2, "Param": 1}])");
    const GameStoryTable& pages = Table<GameStoryTable>();
    using enum GameStoryTable::UseType;
    EXPECT_EQ(pages.GetLineByUseAndTimes(GameStart, 3).at(0)->ID, 2);
    // Time 3 has a page of its own. Time 4 has none and takes the page with Param 100, and time 7
    // of GameEnd takes the page with Param 1, in both cases the highest Param of that use.
    EXPECT_EQ(pages.GetLineByUseAndTimes(GameStart, 4).at(0)->ID, 1);
    EXPECT_EQ(pages.GetLineByUseAndTimes(GameEnd, 7).at(0)->ID, 3);
    EXPECT_EQ(pages.StroryLasMax(1), 2);
    EXPECT_TRUE(pages.GetTalkStoryByInfo(1, 3).empty());

    SetTable("StoryTable", R"([{"ID": 1, "WaitTime": 1500, "Emoji": ""}, {"ID": 1, "WaitTime": ""}])");
    // The column holds thousandths of the field's unit, so 1500 becomes 1.5. The empty text in the
    // second row does not stop the table from loading.
    EXPECT_EQ(Table<StoryTable>().GetStoryLine(1).at(0)->waitTime, 1.5f);
    // Two rows share one ID and count as one story.
    EXPECT_EQ(Table<StoryTable>().GetStoryCount(), 1);

    SetTable("MonsterBattleDialogueTable", R"([{"DialogueID": 1, "Order": 2, "Content": "b"},
        {"DialogueID": 1, "Order": 2, "Content": "c"}, {"DialogueID": 1, "Order": 1, "Content": "a"}])");
    std::string spoken;
    for (const auto* line : Table<MonsterBattleDialogueTable>().GetRoleDialogueListByID(1)) spoken += line->Content;
    // The lines are sorted by Order, and b stays before c because equal orders keep their row
    // order.
    EXPECT_EQ(spoken, "abc");

    EXPECT_FALSE(Table<AdventureUnlockedTable>().GetLineByEventTypeAndFuncID(EventEnum::Merchant, 21));
    EXPECT_TRUE(Logged("eventType : Merchant  funcID : 21"));
}

TEST_F(TableLookup, AMissingIdIsLoggedOnceForEachTable) {
    SetTable("CardInfoTable", R"([{"ID": 1}])");
    // The second and third rounds must add nothing to the log. An id counts as told for one table
    // at a time, so 999999 appears again for ArtifactTable and for ConstantTable.
    for (int time = 0; time < 3; ++time) {
        EXPECT_FALSE(Table<CardInfoTable>().GetLineByID(999999));
        EXPECT_FALSE(Table<CardInfoTable>().GetLineByID(999998));
        EXPECT_EQ(Table<ArtifactTable>().GetArtifactProperty(999999, 1), 0);
        EXPECT_EQ(Table<ConstantTable>().GetParam(999999), 0);
    }
    EXPECT_THAT(LoggedLines(), testing::ElementsAre("id[999999] not found", "id[999998] not found",
                                                    "id[999999] not found", "[ConstantTable] id[999999] not found"));
}

TEST_F(TableLookup, TheTablesReadAnIntegerFromATextAsTheirColumnsDo) {
    // The whole text has to be one integer, with blanks around it and a plus sign allowed. A
    // fraction, trailing letters, an empty text or a value too large for an int gives 0 and not
    // the part that could be read.
    for (const auto& [text, value] : {std::pair<std::string_view, int>{"12", 12},
                                      {" -3 ", -3},
                                      {"+7", 7},
                                      {"2.5", 0},
                                      {"12x", 0},
                                      {"", 0},
                                      {"99999999999", 0}}) {
        EXPECT_EQ(CardInfoTable::getIntFromString(text), value) << text;
        EXPECT_EQ(CardFunctionsTable::getIntFromString(text), value) << text;
        EXPECT_EQ(Level3FuncTable::getIntFromString(text), value) << text;
        EXPECT_EQ(SelectEventBTable::GetIntFromString(text), value) << text;
        EXPECT_EQ(MonsterAwardTable::GetIntFromString(text), value) << text;
    }
}

}  // namespace
}  // namespace dusk
