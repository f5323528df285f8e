#pragma once

#include "tables/Extend/ArtifactTable.Extend.h"
#include "tables/Extend/BuffInfoTable.Extend.h"
#include "tables/TableLoadListener.h"

namespace dusk {

/// The weighted artifact pools.
class ArtifactSortTable : public RowTable {
public:
    using RowTable::RowTable;

    struct Line {
        int ID = 0;       ///< The pool.
        int ChoseID = 0;  ///< Weight.
        int ArtifactID = 0;
    };

    const Line* GetLineByID(int id) const;
    /// The lines of all pools, less those of the given artifacts.
    Lines<Line> ArtifactDistinct(const std::vector<int>& GetArtifactPile) const;
    /// Up to `number` artifacts of a pool, drawn from `candidates`, which loses the lines drawn.
    static std::vector<int> RandomArtifactByID(int id, Lines<Line>& candidates, int number);
    /// One weighted line of a pool among the candidates; null, logged, when there is none.
    static const Line* GetArtifactID(int artifacsortID, const Lines<Line>& copyNewList);
    /// How many of the candidates the pool could draw. Makes one draw itself.
    static int lines(int artifacsortID, const Lines<Line>& copyNewList);

    std::deque<Line> table;

private:
    void AddRow(const TableRow& row) override;
};

/// The reward lists: weighted groups of artifact pools.
class GetArtifactListTable : public RowTable {
public:
    using RowTable::RowTable;

    struct Line {
        int ID = 0;          ///< The list.
        int ChooseID = 0;    ///< Weight.
        int CardSortID = 0;  ///< An `ArtifactSortTable` pool.
    };

    /// Up to `number` artifacts that the player does not own. One pool is drained before another is chosen.
    std::vector<int> GetArtifactByID(int id, int number) const;
    static const Line* GetRandomArtifactChoose(const Lines<Line>& parseArtifact);
    static int GetAccProperty(const Lines<Line>& parseArtifact);

    std::deque<Line> table;

private:
    void AddRow(const TableRow& row) override;
};

}  // namespace dusk
