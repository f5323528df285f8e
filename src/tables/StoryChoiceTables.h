#pragma once

#include <utility>

#include "tables/Outcome.h"
#include "tables/TableLoadListener.h"
#include "tables/TableRow.h"

namespace dusk {

/// The pages, options and outcomes of the choice events of the second kind.
class SelectEventBTable : public RowTable {
public:
    using RowTable::RowTable;

    /// Outcomes of which one is drawn by weight.
    struct SelectGroup {
        using Result = Outcome;
        std::vector<Result> Results;
    };

    /// One option.
    struct Line {
        int Index = 0;  ///< Place in the file, from 0.
        int ID = 0;     ///< The event.
        std::string EventName;
        std::string EventImage;
        std::string DescID;
        int TalkTree = 0;  ///< 0: on every page; 1: only on page `TalkTreeIndex`.
        int TalkTreeIndex = 0;
        int RandomOption = 0;  ///< How a group's options are picked: 0 evenly, 1 by `OptionProbability`.
        int ChildGather = 0;   ///< The option group.
        int OptionCount = 0;   ///< How many options of the group are shown; 0 for all.
        int OptionProbability = 0;
        int OptionIndex = 0;  ///< Place on the page.
        std::string OptionTitle;
        std::string OptionDesc;
        int OptionDelete = 0;  ///< The cost: 0 none, 1 gold, 2 HP, 3 needs attribute `OptionParam1` at `OptionParam2`.
        int OptionParam1 = 0;
        int OptionParam2 = 0;
        std::vector<SelectGroup> Groups;
    };

    Lines<Line> GetLineByID(int id) const;
    /// The integer of a text; 0 when it is not one.
    static int GetIntFromString(std::string_view text) { return IntOrZero(text); }

    std::deque<Line> table;

private:
    void AddRow(const TableRow& row) override;
};

/// The options of the choice events of the first kind.
class SelectEventTable : public RowTable {
public:
    using RowTable::RowTable;

    struct Line {
        int id = 0;
        int eventSelectID = 0;
        int condition = 0;
        int condition_Param1 = 0;
        int condition_Param2 = 0;
        int Result_eventID = 0;  ///< What the choice leads to; its meaning follows `ResultType`.
        std::string title;
        std::string select_Title;
        std::string desc;
        int ResultType = 0;
    };

    const Line* GetSelectLineByID(int id, int eventSelectID) const;
    /// The first title among the event's lines that is not empty.
    std::string GetSelectEventTitleByID(int id) const;
    const LineGroups<Line>& GetSelectDic() const { return mSelectEventDic; }

    std::deque<Line> table;
    LineGroups<Line> mSelectEventDic;  ///< By `id`.

private:
    void AddRow(const TableRow& row) override;
};

/// The entries that a choice point draws from.
class ApleSelectsTable : public RowTable {
public:
    using RowTable::RowTable;

    struct Line {
        int id = 0;
        int triggerType = 0;
        int type = 0;       ///< 3: the group is a story, and `chooseNum` is the entry's place in it.
        int chooseNum = 0;  ///< Otherwise a weight.
        int eventID = 0;
        int descID = 0;
        int descTextID = 0;  ///< The text group whose theme 1 holds the pages.
        std::string EventIco;
        std::string title;
        std::string desc;
        std::string descImg;
        int SelectEventType = 0;  ///< Which choice window shows the entry, 1 or 2.
    };
    /// Lines under their cumulative weights, in the order filed.
    using WeightedLines = std::vector<std::pair<int, const Line*>>;

    /// The story's entry at `storyIndex`, or a weighted draw when the group is not a story.
    const Line* GetLineByID(int id, int storyIndex) const;
    const Line* GetRandomListByStoryIndex(int id, int storyIndex) const;
    const Line* GetRandomListByProbility(int id) const;
    static const Line* GetSingleByWeight(int weight, const WeightedLines& sourceData);

    std::deque<Line> selectList;
    LineGroups<Line> selectDic;  ///< By `id`.

private:
    void AddRow(const TableRow& row) override;
};

}  // namespace dusk
