#pragma once

#include <map>

#include "tables/TableLoadListener.h"

namespace dusk {

/// One point of one variant of a level's map.
struct MapRelationLine {
    int LinkID = 0;  ///< The variant.
    int PointID = 0;
    int MainID = 0;  ///< Place on the main path; 0 off it.
    int RearID1 = 0;
    int RearID2 = 0;
    int RearID3 = 0;
    int TransferID = 0;  ///< Where the point carries the player; 0 or less for nowhere.
    int PointLv = 0;
    bool IsBranch = false;
    bool IsDungeon = false;
    int AllocateEventID = 0;  ///< A `MapEventNumTable` `EventTypeID`; 0 takes a dealt event.
    float BelongPointID = 0;  ///< The integer part is the main point, the first decimal the place on its branch.
    std::string EndPointTips;
    bool IsJumpPoint = false;
};

/// The layouts of one kind of level. `index` is the run's layout number, which chooses the variant.
class IMapRelationTable {
public:
    using Line = MapRelationLine;

    virtual ~IMapRelationTable() = default;

    virtual int GetMainPointCount(int index) const = 0;
    /// Whether finishing this map ends the run's sequence of levels.
    virtual bool IsEndLevel() const = 0;
    /// 1 for a main level, 2 for a branch level.
    virtual int GetMapLevelType() const = 0;
    virtual const Line* GetLineByMainID(int mainID, int index) const = 0;
    virtual const Line* GetLineByPointID(int pointID, int index) const = 0;
    virtual const Lines<Line>& GetMapRelationData(int index) const = 0;
    /// The point that carries the player off the branch of `belongPointID`; 0 when there is none.
    virtual int GetBranchEndPointID(int belongPointID, int index) const = 0;
};

/// What the seven map tables share.
class MapGraphTable : public RowTable, public IMapRelationTable {
public:
    using RowTable::RowTable;

    /// The `LinkID` of the variant in use; 0 when the table is empty.
    virtual int RandomMapIndex(int index) const;

    int GetMainPointCount(int index) const override;
    bool IsEndLevel() const override { return false; }
    int GetMapLevelType() const override { return 1; }
    const Line* GetLineByMainID(int mainID, int index) const override;
    const Line* GetLineByPointID(int pointID, int index) const override;
    const Lines<Line>& GetMapRelationData(int index) const override;
    int GetBranchEndPointID(int belongPointID, int index) const override;

    std::deque<Line> table;
    LineGroups<Line> tableDict;  ///< By `LinkID`.

private:
    void AddRow(const TableRow& row) override;
    /// Drops the links to points that a layout lacks, and reads a branch without its fork as a point of the main
    /// road. A layout left with a point whose way now ends there takes the lines of the first sound one.
    void OnRowsRead() override;
};

class MapBranchTable : public MapGraphTable {
public:
    using MapGraphTable::MapGraphTable;

    int GetMapLevelType() const override { return 2; }
};

class MapRelationMain1Table : public MapGraphTable {
public:
    using MapGraphTable::MapGraphTable;
};

class MapRelationMain2Table : public MapGraphTable {
public:
    using MapGraphTable::MapGraphTable;
};

/// The last chapter, whose variant is the day of the night cycle.
class MapRelationMain3Table : public MapGraphTable {
public:
    using MapGraphTable::MapGraphTable;

    int RandomMapIndex(int index) const override;
    bool IsEndLevel() const override { return true; }
};

class MapRelationMain4Table : public MapGraphTable {
public:
    using MapGraphTable::MapGraphTable;
};

class MapRelationBranch1Table : public MapBranchTable {
public:
    using MapBranchTable::MapBranchTable;
};

class MapRelationBranch2Table : public MapBranchTable {
public:
    using MapBranchTable::MapBranchTable;
};

class MapRelationBranch3Table : public MapBranchTable {
public:
    using MapBranchTable::MapBranchTable;
};

/// Answers for a game level from the map table that serves it. An unknown level gives none, 0 or an empty list.
class MapRelationTable {
public:
    using Line = MapRelationLine;

    /// Assigns the game levels to their tables. No level is known before this has run.
    static void InitTable();

    const IMapRelationTable* GetMapLevelByLevel(int level) const;
    int GetMainPointCount(int gameLevel, int index) const;
    const Line* GetLineByMainID(int gameLevel, int mainID, int index) const;
    const Line* GetLineByPointID(int gameLevel, int pointID, int index) const;
    Lines<Line> GetMapRelationData(int gameLevel, int index) const;
    int GetBranchEndPointID(int gameLevel, int belongPointID, int index) const;

private:
    std::map<int, const IMapRelationTable*> mDictTable;
};

}  // namespace dusk
