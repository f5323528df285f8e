/*
 * Looks up artifacts and buffs, and draws artifacts by weight. GetArtifactByID picks a pool from a
 * reward list, lets RandomArtifactByID deal from it, and moves on to another pool while more are
 * wanted. Both work on one list of unowned lines that shrinks with each draw, while the tables
 * stay as loaded. Such lists hold pointers to table rows, so they are valid only as long as those
 * rows are.
 */
#include "tables/ArtifactTables.h"

#include "tables/IRunContext.h"
#include "tables/ReadRecord.h"
#include "tables/WeightedDraw.h"

namespace dusk {

namespace {

// The candidates may mix several pools, so every draw narrows them to its own. A weight of 0 keeps
// a line in the table but out of the draw.
Lines<ArtifactSortTable::Line> Drawable(int pool, const Lines<ArtifactSortTable::Line>& candidates) {
    return AllLines(candidates, [&](const auto& line) { return line.ID == pool && line.ChoseID != 0; });
}

}  // namespace

void ArtifactTable::ExtractRes(std::string_view text) {
    generated::ArtifactTable<>::ExtractRes(text);
    // Built after the rows are parsed, and again on each load, so that it matches the current
    // table.
    mByID = IndexBy(table, &Line::ID);
}

// The first column wins if both name the same attribute; the values are not added. With prop1 301
// worth 3 and prop2 102 worth 1, asking for 102 gives 1 and asking for 302 gives 0. An unknown
// artifact also gives 0, but is logged.
int ArtifactTable::GetArtifactProperty(int id, int attrID) const {
    const Line* line = OrLogNotFound(GetLineByID(id), id);
    if (!line) {
        return 0;
    }
    if (line->prop1 == attrID) {
        return line->propval1;
    }
    return line->prop2 == attrID ? line->propval2 : 0;
}

void BuffInfoTable::ExtractRes(std::string_view text) {
    generated::BuffInfoTable<Line>::ExtractRes(text);
    mByID = IndexBy(table, &Line::id);
}

// ReadRecord fills the fields described here, so a new field needs its name in this list as well.
BOOST_DESCRIBE_STRUCT(ArtifactSortTable::Line, (), (ID, ChoseID, ArtifactID))

void ArtifactSortTable::AddRow(const TableRow& row) { table.push_back(ReadRecord<Line>(row)); }

// Pool ids repeat from line to line, so this answers only the first line of the pool.
const ArtifactSortTable::Line* ArtifactSortTable::GetLineByID(int id) const { return FirstLine(table, &Line::ID, id); }

Lines<ArtifactSortTable::Line> ArtifactSortTable::ArtifactDistinct(const std::vector<int>& GetArtifactPile) const {
    return AllLines(table, [&](const Line& line) {
        return std::ranges::find(GetArtifactPile, line.ArtifactID) == GetArtifactPile.end();
    });
}

// Draws without putting back. Asking for 3 from a pool with 2 drawable lines deals both, then
// warns and returns the 2.
std::vector<int> ArtifactSortTable::RandomArtifactByID(int id, Lines<Line>& candidates, int number) {
    std::vector<int> artifacts;
    while (std::ssize(artifacts) < number) {
        const Line* picked = GetArtifactID(id, candidates);
        if (!picked) {
            Log::Warn("现在当前选择的这个集合已经没有神器");
            break;
        }
        artifacts.push_back(picked->ArtifactID);
        Log::Debug("得到的神器ID 为{}", picked->ArtifactID);
        std::erase(candidates, picked);
    }
    return artifacts;
}

const ArtifactSortTable::Line* ArtifactSortTable::GetArtifactID(int artifacsortID, const Lines<Line>& copyNewList) {
    const Line* picked = PickByWeight(Drawable(artifacsortID, copyNewList), &Line::ChoseID);
    if (!picked) {
        Log::Error("[ArtifactSortTable] not found!!!");
    }
    return picked;
}

int ArtifactSortTable::lines(int artifacsortID, const Lines<Line>& copyNewList) {
    GetArtifactID(artifacsortID, copyNewList);
    return static_cast<int>(Drawable(artifacsortID, copyNewList).size());
}

BOOST_DESCRIBE_STRUCT(GetArtifactListTable::Line, (), (ID, ChooseID, CardSortID))

void GetArtifactListTable::AddRow(const TableRow& row) { table.push_back(ReadRecord<Line>(row)); }

std::vector<int> GetArtifactListTable::GetArtifactByID(int id, int number) const {
    Log::Debug("需要寻找神器的数量{}", number);
    Lines<Line> pools = AllLines(table, [&](const Line& line) { return line.ID == id && line.ChooseID != 0; });
    auto unowned = Table<ArtifactSortTable>().ArtifactDistinct(RunContext().OwnedArtifacts());
    Log::Debug("一共有{}个神器未被领取", unowned.size());

    std::vector<int> artifacts;
    // Ends early when the list runs out of pools, so callers may get fewer than they asked for.
    while (std::ssize(artifacts) < number && !pools.empty()) {
        const Line* pool = GetRandomArtifactChoose(pools);
        if (!pool) {
            break;
        }
        Log::Debug("神器集合ID是{}", pool->ID);
        // Only the remainder is asked of each pool. If 3 are wanted and the first pool deals 2,
        // the next is asked for 1.
        const int wanted = number - static_cast<int>(artifacts.size());
        const std::vector<int> dealt = ArtifactSortTable::RandomArtifactByID(pool->CardSortID, unowned, wanted);
        artifacts.insert(artifacts.end(), dealt.begin(), dealt.end());
        std::erase(pools, pool);
    }
    return artifacts;
}

const GetArtifactListTable::Line* GetArtifactListTable::GetRandomArtifactChoose(const Lines<Line>& parseArtifact) {
    // The total is summed anew for each pick, because the caller removes used pools. Weights 30
    // and 70 total 100, and once the first is gone the total is 70.
    const Line* picked = PickByWeight(parseArtifact, &Line::ChooseID, GetAccProperty(parseArtifact));
    if (!picked) {
        Log::Error("Random problem");
    }
    return picked;
}

int GetArtifactListTable::GetAccProperty(const Lines<Line>& parseArtifact) {
    return UtilExtension::SumProbability(parseArtifact, &Line::ChooseID);
}

}  // namespace dusk
