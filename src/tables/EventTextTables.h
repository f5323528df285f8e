#pragma once

#include "tables/Extend/RandomDivinationTable.Extend.h"
#include "tables/Extend/RandomEventTable.Extend.h"
#include "tables/OptionBlock.h"

namespace dusk {

/// The page texts of the events. A text group has several themes, and a theme has pages from 1.
class EventTextTable : public RowTable {
public:
    using RowTable::RowTable;

    struct Line {
        int textID = 0;     ///< The group.
        int id = 0;         ///< The theme.
        int chooseNum = 0;  ///< The theme's weight, read from its first page.
        int index = 0;      ///< The page.
        std::string desc;
    };

    const Line* GetLineByID(int TextID, int id, int index) const;
    /// The page's localised text. A missing page is logged and empty.
    std::string GetTextList(int TextID, int id, int index) const;
    /// The number of pages of a theme.
    int GetTextThemeCountByID(int TextID, int id) const;
    /// Draws a theme of the group; -1, logged, when there is none.
    int GetTextThemeID(int textID) const;

    std::deque<Line> textLineList;

private:
    void AddRow(const TableRow& row) override;

    LineGroups<Line> mByTextID;
};

class DivinationTable : public OptionTable {
public:
    using OptionTable::OptionTable;

    struct Line : OptionBlock {
        int GatherID = 0;  ///< The event id.
        std::string Title;
        std::string Desc;
        int RandomGatherID = 0;
        int DestinyChildGatherID = 0;
        int TextID = 0;
    };

    const Line* GetLineByID(int id) const;

    std::deque<Line> table;

private:
    void AddRow(const TableRow& row) override;
};

/// The pages of the story events.
class StoryEventTable : public RowTable {
public:
    using RowTable::RowTable;

    struct Line {
        int EventID = 0;
        int Index = 0;
        int StoryID = 0;
        std::string Icon;
        std::string Title;
        std::string Desc;
        std::string EndText;
        int Result = 0;
        int Param1 = 0;
        int Param2 = 0;
    };

    const Line* GetLineByID(int eventID, int index) const;

    std::deque<Line> table;

private:
    void AddRow(const TableRow& row) override;
};

}  // namespace dusk
