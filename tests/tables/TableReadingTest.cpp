/*
 * Checks how the text of a table becomes typed lines: number parsing, faulty rows, default values,
 * numbered columns gathered into lists, and translated texts. Tests about missing or bad cells
 * call LoadTable with the text as it stands, while those about the layout of a line use SetTable,
 * which fills in the defaults. The results are read back through the table getters and the log. At
 * the end the shipped tables are loaded to show that they pass the same rules.
 */
#include "framework/core/Localize.h"
#include "support/engine/EngineTest.h"
#include "support/tables/TestTables.h"
#include "tables/AllTables.h"
#include "tables/TableData.h"
#include "tables/TableRow.h"

namespace dusk {
namespace {

using testing::ElementsAre;

struct TableReading : EngineTest {
    // Passes the text on without defaults, so a key left out of a row is really absent for the
    // table.
    static bool Load(std::string_view name, std::string_view text) {
        return TableData::Instance().LoadTable(name, text);
    }
};

TEST_F(TableReading, NumbersTakeTheWholeTextOrReadZero) {
    const std::pair<const char*, int> cases[] = {
        {"5", 5},        {R"("5")", 5}, {R"(" +7\u3000")", 7}, {R"("-12")", -12}, {"2.5", 0},
        {R"("12x")", 0}, {R"("")", 0},  {R"("+-1")", 0},       {"2147483648", 0}, {"true", 0},
    };
    for (const auto& [json, expected] : cases) {
        // The doubled braces are fmt's way of writing one brace; the single pair takes the case's
        // JSON value.
        EXPECT_EQ(TableRow::ParseAll(fmt::format(R"([{{"v": {}}}])", json))[0].Int("v"), expected) << json;
    }
    const TableRow row = TableRow::ParseAll(R"([{"f": "1,000.5", "e": "-1e2", "two": 2, "one": "1", "t": true}])")[0];
    // Commas between thousands and an exponent are accepted in a float.
    EXPECT_EQ(row.Float("f"), 1000.5f);
    EXPECT_EQ(row.Float("e"), -100);
    EXPECT_TRUE(row.Bool("one"));
    // A flag is true for 1 alone: neither 2 nor the JSON value true sets it.
    EXPECT_FALSE(row.Bool("two") || row.Bool("t"));
    EXPECT_EQ(row.Text("t"), "True");
}

TEST_F(TableReading, AFaultyRowIsSkippedAndTheRestOfTheTableKept) {
    EXPECT_TRUE(Load("ConstantTable", R"([{"ID": 4, "Param": 3}, {"ID": 5}, {"ID": 6, "Param": null}, {"ID": 7,
                                         "Param": 1}])"));
    // Rows are counted from 1 in the message, so row 2 is the one with ID 5.
    EXPECT_TRUE(Logged("table[TableData+ConstantTable] row 2, column Param: the key is missing; the row is skipped"));
    EXPECT_TRUE(Logged("table[TableData+ConstantTable] row 3, column Param: the value is null; the row is skipped"));
    EXPECT_EQ(Table<ConstantTable>().GetParam(4), 3);
    EXPECT_EQ(Table<ConstantTable>().GetParam(7), 1);
    // The row with the null was dropped as a whole, so its id is unknown: the 0 comes from the
    // failed lookup, which also logs it.
    EXPECT_EQ(Table<ConstantTable>().GetParam(6), 0);
    EXPECT_TRUE(Logged("id[6] not found"));

    EXPECT_TRUE(Load("ItemTable", R"([{"id": 1}, {"id": null}, {"id": 3}])"));
    EXPECT_TRUE(Logged("table[TableData+ItemTable] row 2, column id: the value is null; the row is skipped"));
    EXPECT_EQ(Table<ItemTable>().table.size(), 2u) << "a generated table skips the row too";

    // A text that is not an array, or not valid JSON, fails the whole table; a faulty row costs
    // that row alone.
    EXPECT_FALSE(Load("ItemTable", "{}"));
    EXPECT_TRUE(Logged("To Get List Must Param With Array!!!"));
    EXPECT_FALSE(Load("MonsterTable", "[{"));
    EXPECT_TRUE(Logged("table[TableData+MonsterTable]"));
}

TEST_F(TableReading, AWordInANumberColumnReadsAsZeroAndIsLogged) {
    EXPECT_TRUE(Load("ConstantTable", R"([{"ID": 4, "Param": "twenty-two"}, {"ID": 5, "Param": ""},
                                         {"ID": 6, "Param": 2.5}])"));
    // Unlike a missing or null value, a word keeps its row, and the column reads 0.
    EXPECT_EQ(Table<ConstantTable>().GetParam(4), 0);
    EXPECT_TRUE(Logged(R"(table[TableData+ConstantTable] row 1, column Param: "twenty-two" is not a number)"));
    EXPECT_EQ(LoggedLines().size(), 1u) << "an empty cell and a fraction are the data's ways of writing 0";

    EXPECT_TRUE(Load("ItemTable", R"([{"id": "x1"}])"));
    EXPECT_TRUE(Logged(R"(table[TableData+ItemTable] row 1, column id: "x1" is not a number)"));
}

TEST_F(TableReading, AGeneratedDefaultServesABadValueButNotAnAbsentKey) {
    Load("ArtifactTable", R"([{"ID": 1, "ToSelfNum": "x", "prop2": 101, "propval2": 8}, {"ID": 1, "Level": 2}])");
    const ArtifactTable::Line* line = Table<ArtifactTable>().GetLineByID(1);
    // The text "x" is no number, so the column's default of 1 serves. The absent ToEnemyNum reads
    // 0, and neither case costs the row.
    EXPECT_EQ(line->ToSelfNum, 1);
    EXPECT_EQ(line->ToEnemyNum, 0);
    EXPECT_EQ(line->Level, 0) << "the first of two equal ids wins";
    // The property id is looked for in the numbered columns: prop2 holds 101, so propval2 gives
    // the 8. An unknown artifact gives 0.
    EXPECT_EQ(Table<ArtifactTable>().GetArtifactProperty(1, 101), 8);
    EXPECT_EQ(Table<ArtifactTable>().GetArtifactProperty(2, 101), 0);
}

TEST_F(TableReading, StrictColumnsSkipTheRow) {
    const char* music = R"([{"ordinal": 1, "type": 4, "param": 2, "index": "a", "weight": 1, "volumn": 0},
                            {"ordinal": 2, "type": "UI", "param": 3, "index": "b", "weight": 1, "volumn": 0},
                            {"ordinal": 3, "type": 4, "param": 3, "index": "c", "weight": 1, "volumn": 0}])";
    EXPECT_TRUE(Load("MusicTable", music));
    // The word "UI" in the type column costs the second row, where a looser column would read 0.
    ASSERT_EQ(Table<MusicTable>().table.size(), 2u);
    // A volume of 0 in the data is read as 1.
    EXPECT_EQ(Table<MusicTable>().table[0].volumn, 1);
    EXPECT_TRUE(Logged("table[TableData+MusicTable] row 2, column type"));

    const std::string tarot = R"({"ID": 1, "RomanID": "I", "Type": 1, "GainProbability": 1})";
    // The same row three times: the first is kept, and the two that repeat it are skipped.
    EXPECT_TRUE(Load("TarotGrowthTable", fmt::format("[{0},{0},{0}]", tarot)));
    EXPECT_EQ(Table<TarotGrowthTable>().table.size(), 1u) << "a skipped row leaves nothing behind";
}

TEST_F(TableReading, LanguageFollowsTheChoiceAtEveryCall) {
    Load("LanguageTable",
         R"([{"language_Index": "sold ", "language_des_Chinese": "售罄", "language_des_English": "Sold"},
                              {"language_Index": "sold", "language_des_Chinese": "x", "language_des_English": "x"}])");
    // Keys are trimmed before they are compared, so "sold " and "sold" are the same key. The first
    // row wins and the second is logged.
    EXPECT_TRUE(Logged("dumplicate Language Key[sold]"));
    EXPECT_EQ(Localize(" sold "), "Sold");
    // The hook is asked at each call, so the new language shows without loading the table again.
    Service<LanguageHooks>().language = [] { return "Chinese"; };
    EXPECT_EQ(Localize("sold"), "售罄");
    // An unknown key gives a fixed notice through Localize, and an empty text through the getter
    // below.
    EXPECT_EQ(Localize("other"), "无关键字段");
    EXPECT_EQ(Table<LanguageTable>().GetDescByKeyForEmpty("other"), "");
}

TEST_F(TableReading, NumberedSlotsSkipWhatIsUnused) {
    SetTable("CardInfoTable", R"([{"id": 9, "cardType1": 2, "time1": 1, "functionID1": 5, "time2": 0, "functionID2": 7,
                                   "time10": 3, "functionID10": 6}])");
    const CardInfoTable::Line* card = TableDataExtension::GetCardInfo(9);
    // Slot 2 has a time of 0 and is dropped although it names a function. Slot 10 moves up to
    // second place.
    ASSERT_EQ(card->functions.size(), 2u);
    EXPECT_EQ(card->functions[1].functionID, 6);
    EXPECT_EQ(card->type, 2);

    SetTable("CardFunctionsTable", R"([{"id": 5, "param11": 9, "param20": 1001, "param21": 5, "param27": 4}])");
    // The eight values are param20 to param27, with 0 for those left out. The block of param11 has
    // no param10 and is passed over, so the block of param20 has index 0.
    EXPECT_EQ(*Table<CardFunctionsTable>().GetApplyData(5, 0), (ApplyData{1001, 5, 0, 0, 0, 0, 0, 4}));
    EXPECT_FALSE(Table<CardFunctionsTable>().GetApplyData(5, 1));

    SetTable("MonsterTable", R"([{"ID": 1, "Skill1": 5, "Skill2": 0, "Skill4": 6}])");
    EXPECT_THAT(Table<MonsterTable>().GetLine(1)->Skill, ElementsAre(5, 6));

    SetTable("MonsterActSeqTable",
             R"([{"ListID": 1, "RoundID": 2, "CardID2": 0, "CardID4": 7}, {"ListID": 1, "RoundID": 1}])");
    // The lines are sorted by RoundID, so round 2 is second although its row comes first. A CardID
    // written as 0 stays in the list, unlike a Skill of 0 above, and the columns left out are
    // skipped.
    EXPECT_THAT(Table<MonsterActSeqTable>().GetActSeq(1).at(1)->cards, ElementsAre(0, 7));

    SetTable("CampsiteEventTable",
             R"([{"ID": 1, "Text1": "a", "Text2": " ", "Text3": "c", "Options3": 4, "Param3": 2}])");
    const auto& camp = Table<CampsiteEventTable>().GetLineByID(1)->OptionList;
    // The blank Text2 makes no option, so the third block becomes the second entry, with its own
    // Param.
    ASSERT_EQ(camp.size(), 2u);
    EXPECT_EQ(camp[1].Param, 2);
}

TEST_F(TableReading, OptionBlocksAndOutcomeGroups) {
    SetTable("ForgeEventTable",
             R"([{"ID": 1, "Price1": 10, "Price5": 50, "OptionsCount": 2, "Text1": "a", "Options1": 11,
                                     "Param1": "3|4", "Text2": "b", "Options2": 11, "Param2": 9, "Options3": 3}])");
    const ForgeEventTable& forge = Table<ForgeEventTable>();
    EXPECT_THAT(forge.table[0].TextList, ElementsAre("a", "b"));
    // Two blocks have option 11, and the first one gives its text. Option 3 has no Param3 and
    // gives an empty text.
    EXPECT_EQ(forge.GetLineParam(forge.table[0], 11), "3|4");
    EXPECT_EQ(forge.GetLineParam(forge.table[0], 3), "");
    // The index counts from 0, so 0 reads Price1. One past the end stays at Price5, and a negative
    // one gives 0.
    EXPECT_THAT((std::vector{forge.GetPrice(1, -1), forge.GetPrice(1, 0), forge.GetPrice(1, 7)}),
                ElementsAre(0, 10, 50));

    SetTable("SelectEventBTable", R"([{"ID": 8}, {"ID": 3, "Result2BType": 2, "Result2BParam2": 6}])");
    const auto* option = Table<SelectEventBTable>().GetLineByID(3).at(0);
    // Index is the row's place in the whole table counted from 0, not its place among the rows
    // with ID 3.
    EXPECT_EQ(option->Index, 1);
    // In Result2BType the 2 and the B each mean the second place, hence at(1) twice. The columns
    // left out read 0 or an empty text.
    EXPECT_EQ(option->Groups.at(1).Results.at(1), (Outcome{0, "", 2, 0, 6}));
}

TEST_F(TableReading, TheShippedTablesAndTheirDefaultsAllLoad) {
    ASSERT_EQ(TableData::NeedLoadedTable().size(), 64u);
    LoadShippedTables();
    for (const std::string_view name : TableData::NeedLoadedTable()) {
        // A row without any keys is made of defaults alone, so the empty log below also shows that
        // the defaults cover the columns each of these tables requires.
        if (name != "LanguageTable") SetTable(name, "[{}]");
    }
    EXPECT_THAT(LoggedLines(), testing::IsEmpty());
}

}  // namespace
}  // namespace dusk
