/*
 * Loads story lines, story pages and contact entries, and finds them by id, use or progress.
 * StoryTable converts its rows by hand, because its columns need enums, optional blanks and a
 * change of unit, and groups the lines by story; the other lookups filter `table` directly. A
 * search without a match gives an empty list, null or 0.
 */
#include "tables/StoryTables.h"

#include "tables/LineSearch.h"
#include "tables/ReadRecord.h"

namespace dusk {

void StoryTable::AddRow(const TableRow& row) {
    // An empty cell reads as 0, while other text goes through StrictInt. Columns that may not be
    // blank call StrictInt directly.
    const auto strictOrEmpty = [&](std::string_view key) { return row.Text(key).empty() ? 0 : row.StrictInt(key); };
    // WaitTime is filed in thousandths: 1500 becomes 1.5 in the line, and an empty cell becomes 0.
    const std::optional<float> milliseconds = row.Text("WaitTime").empty() ? 0 : ParseFloat(row.Text("WaitTime"));
    if (!milliseconds) {
        row.Fail("WaitTime", "not a number");
    }
    const Line& line = table.emplace_back(Line{
        .ID = row.StrictInt("ID"),
        .index = row.StrictInt("Index"),
        .type = static_cast<Type>(strictOrEmpty("Type")),
        .pos = row.StrictInt("Pos"),
        .heroID = row.Text("HeroID"),
        .dirction = static_cast<Direction>(row.StrictInt("Direction")),
        .animation = static_cast<Animation>(strictOrEmpty("Animation")),
        .animLastIndex = strictOrEmpty("AnimLastIndex"),
        .emoji = static_cast<Emoji>(strictOrEmpty("Emoji")),
        .emojiLastIndex = strictOrEmpty("EmojiLastIndex"),
        .contentID = row.Text("ContentID"),
        .waitTime = *milliseconds / 1000,
        .ContentBgType = strictOrEmpty("ContentBgType"),
    });
    mStories.Add(line.ID, line);
}

const Lines<StoryTable::Line>& StoryTable::GetStoryLine(int storyID) const {
    if (mStories[storyID].empty()) {
        // The miss is only logged; the caller still gets a list, which is empty.
        Log::Error("GetStoryLine ERROR: can NOT find StoryID:{}", storyID);
    }
    return mStories[storyID];
}

BOOST_DESCRIBE_STRUCT(GameStoryTable::Line, (), (ID, UseID, Param, RomanNum, Order, DescID, Img))

void GameStoryTable::AddRow(const TableRow& row) { table.push_back(ReadRecord<Line>(row)); }

Lines<GameStoryTable::Line> GameStoryTable::GetLineByUseAndTimes(UseType useType, int times) const {
    constexpr int kFallback = 100;
    const Lines<Line> pages = AllLines(table, &Line::UseID, static_cast<int>(useType));
    // GameEnd ignores `times` and looks for Param 1. If no page has the wanted value, the pages of
    // the same use with Param 100 stand in, so times 7 without a Param 7 page gets those.
    const Lines<Line> own = AllLines(pages, &Line::Param, useType == UseType::GameEnd ? 1 : times);
    return own.empty() ? AllLines(pages, &Line::Param, kFallback) : own;
}

int GameStoryTable::StroryLasMax(int level) const {
    const Lines<Line> pages = AllLines(table, &Line::UseID, level);
    // The last matching line in table order counts, not the highest ID: lines with 3, 9 and 5 give
    // 5.
    return pages.empty() ? 0 : pages.back()->ID;
}

Lines<GameStoryTable::Line> GameStoryTable::GetTalkStoryByInfo(int level, int StorySchedule) const {
    // UseID has an upper bound, not an exact match: level 3 accepts 1, 2 and 3, so lines of
    // several levels can come back.
    return AllLines(table, [&](const Line& line) { return line.UseID <= level && line.ID == StorySchedule; });
}

BOOST_DESCRIBE_STRUCT(SystemContactTheOfficialTable::Line, (), (ID, Title, Content, Skip, skipUrl))

void SystemContactTheOfficialTable::AddRow(const TableRow& row) {
    table.push_back(ReadRecord<Line>(row, {{"Title", "title"}, {"Content", "content"}, {"Skip", "skip"}}));
}

const SystemContactTheOfficialTable::Line* SystemContactTheOfficialTable::GetLineByID(int id) const {
    return FirstLine(table, &Line::ID, id);
}

const AdventureUnlockedTable::Line* AdventureUnlockedTable::GetLineByEventTypeAndFuncID(EventEnum eventType,
                                                                                        int funcID) const {
    const Line* found = FirstLine(table, [&](const Line& line) {
        return line.EventType == static_cast<int>(eventType) && line.FuncID == funcID;
    });
    if (!found) {
        // A miss is logged and still returned as null, so the caller has to check the result.
        Log::Debug("AdventureUnlockedTable  获取line失败 eventType : {}  funcID : {}", ToString(eventType), funcID);
    }
    return found;
}

}  // namespace dusk
