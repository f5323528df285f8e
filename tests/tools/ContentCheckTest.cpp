/*
 * Feeds small, deliberately broken tables to the content rules and checks the wording of the
 * problems they report. Each test hands Problems a rule function and a set of JSON rows; Problems
 * builds a Content from them, runs the rule and returns the messages. The manifest and root of the
 * fixture go into that Content, so a test that needs sprites or source files sets them before the
 * call. Later tests build whole maps, and a small source file, to show that a sound case passes
 * and that one change brings the expected complaint.
 */
#include <fmt/ranges.h>

#include "contentcheck/Rules.h"
#include "engine/storage/Files.h"
#include "support/engine/EngineTest.h"
#include "support/engine/TestContent.h"
#include "support/tables/TestTables.h"

namespace dusk::check {
namespace {

using testing::Contains;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;

using Tables = std::map<std::string, std::string>;

struct ContentCheck : EngineTest {
    // Runs one rule over the given tables alone. The services are shut down first because a test
    // calls this many times, and the rows pass through WithTableDefaults so that a case can spell
    // out just the columns it is about.
    std::vector<std::string> Problems(void (*rules)(Content&), const Tables& tables, bool complete = false) {
        Services::Shutdown();
        Content content(manifest);
        content.root = root;
        content.complete = complete;
        for (const auto& [name, rows] : tables) content.AddTable(name, WithTableDefaults(name, rows));
        rules(content);
        return content.TakeProblems();
    }

    AssetManifest manifest;
    std::filesystem::path root;
};

TEST_F(ContentCheck, EmptyTablesPassUntilTheGameMustBeComplete) {
    // With complete left false, empty tables satisfy the rules of each area. The same empty tables
    // become problems once complete is true, as the next two checks show.
    for (const Area& area : kAreas) EXPECT_THAT(Problems(area.check, {}), IsEmpty()) << area.name;
    EXPECT_THAT(Problems(CheckTables, {}, true), Contains("MonsterTable: has no rows"));
    EXPECT_THAT(Problems(CheckCounts, {}, true), Contains("souls: there are 0, and a whole game has 9"));
}

TEST_F(ContentCheck, BrokenRowsAreNamedWithTableRowAndColumn) {
    root = DUSK_SOURCE_DIR;
    // Each case gives a rule, its tables and a part of the message. In the pool case, pool 3 has
    // two rows but one has Choose 0, so 1 card can be dealt where 2 are asked for. In the first
    // buffer case the ids run in a ring: buffer 1 names buffer 2, which names function 9, which
    // names buffer 1 again. In the last case Times goes from 1 to 3, so 2 is the gap.
    const std::tuple<void (*)(Content&), Tables, const char*> cases[] = {
        {CheckTables,
         {{"MusicTable", R"([{"type": "UI"}])"}},
         "MusicTable] row 1, column type: \"UI\" is not an integer"},
        {CheckTables,
         {{"ItemTable", R"([{"id": 1}, {"id": 7, "parm1": 3}])"}},
         "ItemTable row 2 (id 7, parm1 3), column parm1: the table has no such column"},
        {CheckLanguage,
         {{"LanguageTable",
           R"([{"language_Index": "k", "language_des_Chinese": "{0}", "language_des_English": "{1}"}])"}},
         "(language_Index k), column language_des_English: its placeholders differ"},
        {CheckPresentation,
         {{"MusicTable", R"([{"type": 4, "param": 2}, {"type": 4, "param": 2}])"}},
         "row 2 (type 4, param 2), column param: an earlier row has 2 too"},
        {CheckCards,
         {{"CardInfoTable", R"([{"id": 5, "time1": 2, "functionID1": 8}])"}},
         "column functionID1: CardFunctionsTable has no row with id 8"},
        {CheckCards,
         {{"CardInfoTable", R"([{"id": 5, "imageRes": "x"}])"}},
         "column imageRes: there is no picture \"x\""},
        {CheckCards,
         {{"CardFunctionsTable", R"([{"id": 1, "param20": 9001, "param22": 3001, "param23": 4}])"}},
         "column param23: BuffInfoTable has no row with id 4"},
        {CheckCards,
         {{"OccCardTable", R"([{"ID": 1, "AllCard_lv1": 2}])"},
          {"CardLibraryOccTable", R"([{"ID": 2, "CardID": 3}])"},
          {"CardClassifyTable", R"([{"ID": 3}, {"ID": 3, "Choose": 0}])"}},
         "pool 3 of library 2 can deal 1 cards, not 2"},
        {CheckBuffers,
         {{"BuffInfoTable", R"([{"id": 1, "relBuffer2": 2}, {"id": 2, "when": 103, "param10": 1, "param11": 9}])"},
          {"CardFunctionsTable", R"([{"id": 9, "param10": 3001, "param11": 1, "param12": 1}])"}},
         "(id 1, relBuffer2 2), column id: the buffer feeds itself"},
        {CheckBuffers,
         {{"BuffInfoTable", R"([{"id": 1, "when": 13, "when_param": 1, "param10": 1, "param11": 9}])"},
          {"CardFunctionsTable", R"([{"id": 9, "param10": 201}])"}},
         "it fires on HP loss and causes it"},
        {CheckArtifacts,
         {{"GetArtifactListTable", R"([{"ID": 1, "CardSortID": 1}, {"ID": 1, "CardSortID": 2}])"},
          {"ArtifactSortTable", R"([{"ID": 1, "ArtifactID": 6}, {"ID": 2, "ArtifactID": 6}])"}},
         "artifact 6 is in this list twice"},
        {CheckMonsters,
         {{"MonsterTable", R"([{"ID": 1, "ListID": 1}])"}, {"MonsterActSeqTable", R"([{"ListID": 1, "CardID2": 0}])"}},
         "column CardID2: 0 is read as a card"},
        {CheckEvents,
         {{"BoxEventTable", R"([{"ID": 1, "OptionsCount": 1, "Options1": 2}])"}},
         "no button has function 3"},
        {CheckEvents,
         {{"DivinationTable", R"([{"GatherID": 1, "RandomGatherID": 4}])"},
          {"RandomDivinationTable", R"([{"GatherID": 4, "Result": 101}])"}},
         "gather 4 holds outcome type 101, which is lost here"},
        {CheckChoices,
         {{"SelectEventBTable", R"([{"ID": 1, "TalkTree": 1, "TalkTreeIndex": 1, "OptionDelete": 1}])"}},
         "page 1 may show no free option"},
        {CheckProgression,
         {{"TarotDrawCostTable", R"([{"Type": 1, "Times": 1}, {"Type": 1, "Times": 3}])"}},
         "column Times: 3 leaves a gap"},
    };
    // A match on part of one message is enough, because a table cut down to a few columns may well
    // raise other problems too.
    for (const auto& [rules, tables, message] : cases)
        EXPECT_THAT(Problems(rules, tables), Contains(HasSubstr(message)));
}

TEST_F(ContentCheck, AWoundTriggerMayStrikeOnlyWhatTheEnemyDid) {
    // Builds one buffer that fires function 9 and varies three things: when the buffer fires, the
    // parameter of that trigger, and what the function does. Doubled braces in the format string
    // come out as the single braces of the JSON.
    const auto problems = [&](int when, int whenParam, int action) {
        return Problems(CheckBuffers,
                        {{"BuffInfoTable", fmt::format(R"([{{"id": 1, "when": {}, "when_param": {}, "when_param_arg": 1,
                                                           "param10": 1, "param11": 9}}])",
                                                       when, whenParam)},
                         {"CardFunctionsTable", fmt::format(R"([{{"id": 9, "param10": {}, "param11": 1}}])", action)}});
    };
    // A buffer's own strike, and a card's attack.
    for (const auto& [when, whenParam, action] : {std::tuple(8, 1, 1902), {11, 2, 1001}, {13, 1, 1902}, {13, 3, 1001}})
        EXPECT_THAT(problems(when, whenParam, action), Contains(HasSubstr("struck back at the owner"))) << when;
    // These two differ from failing cases above in one number each. Trigger 13 with action 1001
    // loops at parameter 3 but not at 2, and trigger 8 loops with action 1902 but not with 3001.
    EXPECT_THAT(problems(13, 2, 1001), Not(Contains(HasSubstr("feeds itself"))));
    EXPECT_THAT(problems(8, 1, 3001), Not(Contains(HasSubstr("feeds itself"))));
}

TEST_F(ContentCheck, AMapMustBeExactlyFilledAndWalkable) {
    // The event rows below use the icon i, and the check also wants its branch and duplicate
    // forms, so all three are put in the atlas.
    for (const char* icon : {"i", "i_branch", "i_duplicate"}) manifest.atlasOfSprite[icon] = "map";
    // A straight road of 15 points with the boss on the last; `change` goes into point 7.
    const auto check = [&](int camps, std::string_view change) {
        std::vector<std::string> points;
        for (int id = 1; id <= 15; ++id) {
            // Point 1 leads to 2 and so on up to 15, which leads nowhere and is the one point with
            // an event of its own, number 2. The text in change comes last in the object, so when
            // it repeats a key such as RearID1 the test counts on the later value winning.
            points.push_back(fmt::format(
                R"({{"PointID": {0}, "MainID": {0}, "BelongPointID": {0}, "RearID1": {1}, "AllocateEventID": {2}{3}}})",
                id, id < 15 ? id + 1 : 0, id < 15 ? 0 : 2, id == 7 ? change : ""));
        }
        // The boss takes one of the 15 points, which leaves 14 free. Since camps is the number of
        // campsite events dealt out, 14 fills the map exactly.
        return Problems(
            CheckMaps,
            {{"MapRelationMain1Table", fmt::format("[{}]", fmt::join(points, ","))},
             {"MapEventNumTable",
              fmt::format(
                  R"([{{"ID": 1, "EventType": 5, "EventTypeID": 1, "EventID": 1, "EventNum": {}, "EventIcon": "i"}},
                {{"ID": 1, "EventType": 1, "EventTypeID": 2, "EventID": 2, "EventNum": 1, "EventIcon": "i"}}])",
                  camps)},
             {"CampsiteEventTable", R"([{"ID": 1}])"},
             {"MonsterEventTable", R"([{"ID": 2, "PointLv": 1, "MonsterType": 3}])"},
             {"SceneConfigTable", R"([{"ID": 1}])"}});
    };
    EXPECT_THAT(check(14, ""), IsEmpty());
    EXPECT_THAT(check(13, ""), Contains(HasSubstr("13 events are dealt to 14 free points")));
    EXPECT_THAT(check(14, R"(, "RearID1": 0)"),
                Contains(HasSubstr("(PointID 7, MainID 7), column RearID1: the way ends before the boss")));
    // Point 7 now jumps to 9, so nothing leads to 8 any more.
    EXPECT_THAT(check(14, R"(, "RearID1": 9)"),
                Contains(HasSubstr("(PointID 8, MainID 8), column PointID: no way leads here")));
    // A second way from 7 back to 3 closes the ring 3, 4, 5, 6, 7, 3.
    EXPECT_THAT(check(14, R"(, "RearID2": 3)"), Contains(HasSubstr("leads round to this point again")));
    // Giving point 7 event 2 as well leaves 13 free points, so camps drops to 13 to keep the count
    // right and leave the second boss as the fault.
    EXPECT_THAT(check(13, R"(, "AllocateEventID": 2)"), Contains(HasSubstr("and no other, holds the boss")));

    // Point 1 leads to 11 and 2. Point 11 has a row but no way on, which is the fault; point 2 has
    // no row and draws no complaint, as the exact match on one message proves.
    const Tables deadEnd = {
        {"DuplicateRelationTable", R"([{"EndPointCount": 1, "LinkID": 1, "PointID": 1, "RearID1": 11, "RearID2": 2},
                                                           {"EndPointCount": 1, "LinkID": 1, "PointID": 11}])"}};
    EXPECT_THAT(Problems(CheckMaps, deadEnd),
                testing::ElementsAre(
                    HasSubstr("row 2 (EndPointCount 1, LinkID 1), column RearID1: the way ends before an exit")));
}

TEST_F(ContentCheck, NamesInTheCodeAreLookedUp) {
    const TemporaryFolder project;
    root = project.path;
    // Three kinds of key in one file: one that is in the table, one that is missing, and one put
    // together at run time. Just the missing one may be reported, with the file and the line it
    // stands on; the joined key cannot be looked up and is passed over.
    ASSERT_TRUE(
        WriteFile(root / "src/A.cpp", "Localize(\"known\");\nLocalize(\"lost\", 3);\nLocalize(\"stem_\" + id);\n"));
    const Tables texts = {
        {"LanguageTable",
         R"([{"language_Index": "known", "language_des_Chinese": "a", "language_des_English": "a"}])"}};
    EXPECT_THAT(Problems(CheckCode, texts), testing::ElementsAre("src/A.cpp:2: there is no language key \"lost\""));
}

}  // namespace
}  // namespace dusk::check
