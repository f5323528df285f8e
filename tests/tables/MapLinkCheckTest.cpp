/*
 * Checks how map layouts and dungeon shapes are mended while their tables load: links to absent
 * points are cut, and a layout that can no longer be walked to its end gives the lines of a sound
 * one instead. The tests put broken rows in with SetTable, read them back through the table
 * getters and count the log lines that tell of each mend. Where no layout is sound, LoadTable
 * itself must return false.
 */
#include "support/engine/EngineTest.h"
#include "support/tables/TestTables.h"
#include "tables/AllTables.h"
#include "tables/TableData.h"

namespace dusk {
namespace {

using Ids = std::vector<int>;

struct MapLinkCheck : EngineTest {
    TestRun& run = TestRun::Install();

    // Counts the lines that contain the part, so a mend repeated by a later lookup would show as 2
    // instead of 1.
    std::size_t TimesLogged(std::string_view part) const {
        return std::ranges::count_if(LoggedLines(),
                                     [part](const std::string& line) { return line.find(part) != line.npos; });
    }
};

template <class Line>
Ids PointsOf(const Lines<Line>& lines) {
    Ids ids;
    for (const Line* line : lines) ids.push_back(line->PointID);
    return ids;
}

// Layout 1 can still be walked once it is mended; layout 2 cannot, nor can layout 4, whose dungeon has lost the exit
// that its shapes lead to, and both take the lines of layout 1.
TEST_F(MapLinkCheck, AWorldLayoutIsMendedOnceAsItsTableLoads) {
    SetTable("MapRelationMain1Table", R"([
        {"LinkID": 1, "PointID": 1, "MainID": 1, "BelongPointID": 1, "RearID1": 9, "RearID2": 2},
        {"LinkID": 1, "PointID": 2, "MainID": 2, "BelongPointID": 2, "RearID1": 3, "RearID2": 4},
        {"LinkID": 1, "PointID": 4, "BelongPointID": 7.1, "IsBranch": 1, "TransferID": 3},
        {"LinkID": 1, "PointID": 3, "MainID": 3, "BelongPointID": 3},
        {"LinkID": 2, "PointID": 1, "MainID": 1, "BelongPointID": 1, "RearID1": 8},
        {"LinkID": 3, "PointID": 30, "MainID": 1, "BelongPointID": 1},
        {"LinkID": 4, "PointID": 1, "MainID": 1, "BelongPointID": 1, "RearID1": 8, "RearID2": 2, "IsDungeon": 1},
        {"LinkID": 4, "PointID": 2, "MainID": 2, "BelongPointID": 2}])");
    const MapRelationTable& maps = Table<MapRelationTable>();

    const MapRelationLine& start = *maps.GetLineByPointID(1, 1, 0);
    EXPECT_EQ((Ids{start.RearID1, start.RearID2}), (Ids{0, 2})) << "each way left keeps its column";
    // BelongPointID 7.1 names main point 7, while layout 1 has main points 1 to 3. The branch mark
    // is cleared, but the point itself and its TransferID stay.
    EXPECT_FALSE(maps.GetLineByPointID(1, 4, 0)->IsBranch) << "a branch off a main point that is not there";
    EXPECT_EQ(maps.GetLineByPointID(1, 4, 0)->TransferID, 3);
    // The index counts layouts from 0, so 1 and 3 ask for layouts 2 and 4 and get the points of
    // layout 1. They come in row order, which puts point 4 before point 3.
    for (const int index : {0, 1, 3}) {
        EXPECT_EQ(PointsOf(maps.GetMapRelationData(1, index)), (Ids{1, 2, 4, 3})) << index;
    }
    // A layout of one point without links counts as sound and keeps its own line.
    EXPECT_EQ(PointsOf(maps.GetMapRelationData(1, 2)), Ids{30});

    for (const char* told : {"layout 1: point 1 leads to point 9", "layout 1: point 4 branches off main point 7",
                             "layout 2: point 1 leads to point 8",
                             "layout 2 no longer leads from its start to its end; layout 1 stands in",
                             "layout 4 no longer leads from its start to its end; layout 1 stands in"}) {
        EXPECT_EQ(TimesLogged(told), 1u) << told;
    }
}

// Shape 1 loses point 66 and is still walked as 1, 11, 2. Exit 2 has no row of its own, yet a link
// to it is not a broken one.
TEST_F(MapLinkCheck, ADungeonShapeKeepsToTheWindowsSlots) {
    SetTable("DuplicateRelationTable", R"([
        {"EndPointCount": 1, "LinkID": 1, "PointID": 1, "RearID1": 66, "RearID2": 11},
        {"EndPointCount": 1, "LinkID": 1, "PointID": 66, "RearID1": 2},
        {"EndPointCount": 1, "LinkID": 1, "PointID": 11, "RearID1": 2},
        {"EndPointCount": 1, "LinkID": 2, "PointID": 1, "RearID1": 12},
        {"EndPointCount": 1, "LinkID": 2, "PointID": 12, "RearID1": 3}])");
    const DuplicateRelationTable& shapes = Table<DuplicateRelationTable>();
    for (const int index : {0, 1}) {
        // The getters take the index from the run, so index 1 asks for shape 2 and must still give
        // the lines of shape 1.
        run.dungeonIndex = index;
        EXPECT_EQ(PointsOf(shapes.GetRandomLineByEndPointCount(1)), (Ids{1, 11})) << index;
        const auto& start = *shapes.GetLineByIDAndEndPointCount(1, 1).front();
        EXPECT_EQ((Ids{start.RearID1, start.RearID2}), (Ids{0, 11})) << "each way left keeps its column";
    }
    EXPECT_EQ(TimesLogged("no slot for point 66"), 1u);
    EXPECT_EQ(TimesLogged("point 1 leads to point 66"), 1u);
    EXPECT_EQ(TimesLogged("layout 2: point 12 leads to point 3"), 1u) << "a shape with one exit has no second";
    EXPECT_EQ(TimesLogged("layout 2 no longer leads from its start to its end; layout 1 stands in"), 1u);
}

TEST_F(MapLinkCheck, ATableWithoutASoundLayoutFailsToLoad) {
    // LoadTable is called directly because its result is what is tested. Point 5 has no row, and
    // there is no second layout to stand in.
    EXPECT_FALSE(TableData::Instance().LoadTable(
        "MapRelationMain2Table", WithTableDefaults("MapRelationMain2Table", R"([{"PointID": 1, "RearID1": 5}])")));
    EXPECT_TRUE(Logged("none of its layouts can be walked to its end"));
    EXPECT_FALSE(TableData::Instance().LoadTable(
        "DuplicateRelationTable",
        WithTableDefaults("DuplicateRelationTable", R"([{"EndPointCount": 1, "PointID": 1, "RearID1": 3}])")));
}

}  // namespace
}  // namespace dusk
