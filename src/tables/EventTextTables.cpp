/*
 * Loads the page texts, divination lines and story pages, and holds the lookups and weighted draws
 * over them and over the random events. A draw first narrows the table to one group and then picks
 * a line by its weight column. Exact lookups return the first match in file order, or null.
 * `GetTextThemeID` gives the theme id that `GetTextList` and `GetTextThemeCountByID` then take.
 */
#include "tables/EventTextTables.h"

#include "framework/core/Localize.h"
#include "tables/ReadRecord.h"
#include "tables/WeightedDraw.h"

namespace dusk {

BOOST_DESCRIBE_STRUCT(EventTextTable::Line, (), (textID, id, chooseNum, index, desc))

void EventTextTable::AddRow(const TableRow& row) {
    // The pairs tie each member to its column title, which differs in its capital letters; a
    // renamed member must change here too.
    const Line& line = textLineList.emplace_back(ReadRecord<Line>(
        row, {{"textID", "TextID"}, {"id", "ID"}, {"chooseNum", "ChooseNum"}, {"index", "Index"}, {"desc", "Desc"}}));
    mByTextID.Add(line.textID, line);
}

const EventTextTable::Line* EventTextTable::GetLineByID(int TextID, int id, int index) const {
    return FirstLine(mByTextID[TextID], [&](const Line& line) { return line.id == id && line.index == index; });
}

std::string EventTextTable::GetTextList(int TextID, int id, int index) const {
    const Line* page = GetLineByID(TextID, id, index);
    if (!page) {
        Log::Error("[EventTextTable.GetTextList] not found {}:{}:{}", TextID, id, index);
        return "";
    }
    // `desc` holds a language key, not the text to show.
    return Localize(page->desc);
}

int EventTextTable::GetTextThemeCountByID(int TextID, int id) const {
    // Counts the lines of the theme, so a page listed twice counts twice and an unknown theme
    // gives 0.
    return static_cast<int>(std::ranges::count(mByTextID[TextID], id, &Line::id));
}

int EventTextTable::GetTextThemeID(int textID) const {
    // Taking page 1 alone enters each theme once, however many pages it has, and reads the weight
    // from that page. A theme without a page 1 can't be drawn. Sorting by id frees the draw from
    // the file order.
    const Lines<Line> firstPages = SortedBy(AllLines(mByTextID[textID], &Line::index, 1), &Line::id);
    const Line* theme = PickByWeight(firstPages, &Line::chooseNum);
    if (!theme) {
        Log::Error("[EventTextTable.GetTextThemeID] not found themeID");
        return -1;
    }
    return theme->id;
}

Lines<RandomEventTable::Line> RandomEventTable::GroupLineByID(int id) const { return AllLines(table, &Line::ID, id); }

const RandomEventTable::Line* RandomEventTable::GetRandEventID(int id) const {
    const Lines<Line> group = GroupLineByID(id);
    const Line* picked = PickByWeight(group, &Line::Choose);
    // An empty group returns null without a log; only a group with lines that yields no pick is
    // reported.
    if (!picked && !group.empty()) {
        Log::Error("[RandomEventTable.GetRandEventID] not selected for {}", id);
    }
    return picked;
}

Lines<RandomDivinationLine> RandomDivinationTable::SelectLine(int id) const {
    constexpr int kUnrepeatable = 2;
    Lines<Line> candidates = AllLines(table, &Line::GatherID, id);
    // The first line's `Count` rules the whole gather; the `Count` of later lines is ignored.
    const int count = candidates.empty() ? 0 : candidates.front()->Count;
    Lines<Line> drawn;
    while (std::ssize(drawn) < count && !candidates.empty()) {
        // The total is summed anew each round because an erased line takes its weight along. With
        // weights 50, 30 and 20 the first total is 100; once an unrepeatable 50 is drawn, the next
        // total is 50.
        const Line* picked = SelectOneLine(candidates, UtilExtension::SumProbability(candidates, &Line::ChooseNum));
        if (!picked) {
            break;
        }
        drawn.push_back(picked);
        // Lines of another type stay among the candidates and can come again. When the candidates
        // run out, the result is shorter than `count`.
        if (picked->RandomType == kUnrepeatable) {
            std::erase(candidates, picked);
        }
    }
    return drawn;
}

const RandomDivinationLine* RandomDivinationTable::SelectOneLine(const Lines<Line>& container, int total) {
    const Line* picked = PickByWeight(container, &Line::ChooseNum, total);
    if (!picked) {
        Log::Error("[RandomDivinationTable.SelectOneLine] is null ");
    }
    return picked;
}

BOOST_DESCRIBE_STRUCT(DivinationTable::Line, (), (GatherID, Title, Desc, RandomGatherID, DestinyChildGatherID, TextID))

void DivinationTable::AddRow(const TableRow& row) { table.push_back(ReadRecord<Line>(row)); }

const DivinationTable::Line* DivinationTable::GetLineByID(int id) const {
    return FirstLine(table, &Line::GatherID, id);
}

BOOST_DESCRIBE_STRUCT(StoryEventTable::Line, (),
                      (EventID, Index, StoryID, Icon, Title, Desc, EndText, Result, Param1, Param2))

void StoryEventTable::AddRow(const TableRow& row) { table.push_back(ReadRecord<Line>(row)); }

const StoryEventTable::Line* StoryEventTable::GetLineByID(int eventID, int index) const {
    return FirstLine(table, [&](const Line& line) { return line.EventID == eventID && line.Index == index; });
}

}  // namespace dusk
