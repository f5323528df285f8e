#pragma once

#include <boost/describe/class.hpp>
#include <map>
#include <utility>

#include "tables/TableLoadListener.h"
#include "tables/TableRow.h"

/// The slots of a dungeon. An inner point's key is its row digit followed by its column digit, 11 to 55.
namespace dusk::DungeonSlot {

inline constexpr int Start = 1;
inline constexpr int FirstExit = 2;
inline constexpr int SecondExit = 3;
inline constexpr int GridSize = 5;

/// Whether the dungeon window has a slot for a point of a shape: the start, or an inner point of the grid.
constexpr bool IsPointSlot(int pointID) {
    const int row = pointID / 10, column = pointID % 10;
    return pointID == Start || (row >= 1 && row <= GridSize && column >= 1 && column <= GridSize);
}

}  // namespace dusk::DungeonSlot

namespace dusk {

/// How many events of each kind a map carries. Every lookup reads the lines of the current map level.
class MapEventNumTable : public RowTable {
public:
    using RowTable::RowTable;

    struct Line {
        int ID = 0;           ///< The map level.
        int EventType = 0;    ///< An `EventEnum`.
        int EventTypeID = 0;  ///< The id by which a layout gives this line to a point.
        int EventNum = 0;
        int EventID = 0;
        std::string EventIcon;
    };

    /// The map level that serves the run's game level.
    int MapLevel() const;
    const Lines<Line>& GetTotalLine() const { return mDictTable[MapLevel()]; }
    const Line* GetLineByEventTypeID(int id) const;
    const Line* GetLineByEventID(int id) const;
    int GetTotalEventNum() const;
    void Init() const {}

    std::deque<Line> table;
    LineGroups<Line> mDictTable;  ///< By `ID`.

private:
    void AddRow(const TableRow& row) override;
};

/// The events that fill the inner points of a dungeon.
class DuplicateEventTable : public RowTable {
public:
    using RowTable::RowTable;

    struct Line {
        int ID = 0;  ///< The game level.
        int EventType = 0;
        int EventID = 0;
        int AssignCount = 0;  ///< Above 0: placed exactly this often in every dungeon.
        int Probability = 0;  ///< Weight in the random fill.
        std::string EventIcon;
        int EventTypeID = 0;  ///< Only set on the extra line of a dungeon's start point.

        bool operator==(const Line&) const = default;
    };
    /// Lines under their cumulative weights, in the order filed.
    using WeightedLines = std::vector<std::pair<int, const Line*>>;

    const Lines<Line>& GetLineByID(int id) const { return tableDict[id]; }
    /// Searches the current game level.
    const Line* GetLineByEventID(int eventID) const;
    /// The shuffled events of one dungeon with `count` inner points. `assignInfo` may be null.
    /// Reseeds the shared random source, so that one dungeon always gets the same events.
    std::vector<Line> GetRandomListByProbility(int id, int count, const Line* assignInfo) const;
    static const Line* GetSingleByWeight(int weight, const WeightedLines& sourceData);

    std::deque<Line> table;
    LineGroups<Line> tableDict;  ///< By `ID`.

private:
    void AddRow(const TableRow& row) override;
};
BOOST_DESCRIBE_STRUCT(DuplicateEventTable::Line, (),
                      (ID, EventType, EventID, AssignCount, Probability, EventIcon, EventTypeID))

/// How the inner points of a dungeon are linked. Every lookup reads the variant that the run has chosen.
class DuplicateRelationTable : public RowTable {
public:
    using RowTable::RowTable;

    struct Line {
        int EndPointCount = 0;
        int LinkID = 0;  ///< The variant.
        int PointID = 0;
        int RearID1 = 0;
        int RearID2 = 0;
        int RearID3 = 0;
    };

    /// The `LinkID` in use for dungeons with that many exits; 0 when there is none.
    int GetSelectedIndex(int endPointCount) const;
    Lines<Line> GetRandomLineByEndPointCount(int endPointCount) const;
    Lines<Line> GetLineByIDAndEndPointCount(int pointID, int endPointCount) const;
    /// The points that lead to `rearID`.
    Lines<Line> GetMainInfoByRearID(int rearID, int endPointCount) const;

    std::deque<Line> table;
    std::map<int, LineGroups<Line>> tableDict;  ///< By `EndPointCount`, then `LinkID`.

private:
    void AddRow(const TableRow& row) override;
    /// Drops the points that the window has no slot for, and the links to points that a shape lacks. A shape left
    /// with a point whose way now ends there takes the lines of the first sound one.
    void OnRowsRead() override;
};

/// The nights of the third chapter.
class Level3FuncTable : public RowTable {
public:
    using RowTable::RowTable;

    struct ButtonData {
        std::string Title;
        std::string Text;
        int Param1 = 0;  ///< Divination gather paid after the battle; 0 or less for none.
        int Param2 = 0;  ///< Chance to escape, in ten-thousandths.
    };

    struct Line {
        int Day = 0;
        int Link = 0;
        int Execution = 0;
        std::string NightTips;
        int NightMonsterID = 0;  ///< A monster event, looked up with `PointLv`.
        std::string MonsterIcon;
        int PointLv = 0;
        int ButtonCount = 0;
        std::vector<ButtonData> btnDatas;
    };

    const Line* GetLineByDay(int day) const;
    /// The integer of a text; 0 when it is not one.
    static int getIntFromString(std::string_view text) { return IntOrZero(text); }

    std::deque<Line> table;

private:
    void AddRow(const TableRow& row) override;
};

/// The floors of the tower of Babel.
class Level3BabelTowerMissionTable : public RowTable {
public:
    using RowTable::RowTable;

    struct Line {
        int Layer = 0;
        int RequestType = 0;   ///< 1 gold, 2 HP, 3 a battle.
        int RequestParam = 0;  ///< The amount paid, or the monster event fought.
        int ResultID = 0;      ///< Divination gather paid out.
        std::string Title;
        std::string Content;
        std::string Mission;
        std::string Button1;
        std::string Button2;
    };

    const Line* GetLineByID(int layer) const;
    int DataCount() const { return static_cast<int>(selectList.size()); }

    std::deque<Line> selectList;

private:
    void AddRow(const TableRow& row) override;
};

/// The scenes of the chapters and the battle backdrops.
class SceneConfigTable : public RowTable {
public:
    using RowTable::RowTable;

    struct Line {
        int ID = 0;  ///< A game level, or a monster's `SceneID`.
        std::string Name;
        std::string Path;  ///< The scene to load.
        std::string SceneName;
    };

    /// Logs a missing id.
    const Line* GetLine(int id) const;
    /// The current chapter's own version of a picture: "event_camp" is "event_camp_greece" in Greece. Outside a
    /// chapter the name is kept.
    std::string ChapterPicture(std::string_view name) const;

    std::deque<Line> table;

private:
    void AddRow(const TableRow& row) override;
};

}  // namespace dusk
