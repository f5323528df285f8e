/*
 * Loads the three tarot tables and answers lookups on them with pointers into their deques, null
 * when nothing fits. Each `AddRow` reads the plain columns with `ReadRecord`; numbered columns are
 * collected by hand. Where there is an index, the line is stored first, because the index refers
 * to the stored line.
 */
#include "tables/TarotTables.h"

#include "tables/LineSearch.h"
#include "tables/ReadRecord.h"

namespace dusk {

BOOST_DESCRIBE_STRUCT(TarotGrowthTable::Line, (), (ID, RomanID, Type, GainProbability))

const TarotGrowthTable::RoleCard* TarotGrowthTable::Line::CardOf(TarotRole role) const {
    // A negative role turns into a huge index, so the one comparison covers both ends.
    const auto index = static_cast<size_t>(role);
    return index < roleCards.size() ? &roleCards[index] : nullptr;
}

void TarotGrowthTable::AddRow(const TableRow& row) {
    Line tarot = ReadRecord<Line>(row);
    for (const int slot : {1, 2}) {
        // A slot whose card id is absent or 0 adds no card, and its other two columns are not
        // read.
        if (const int card = row.OptionalInt(Numbered("CardID", slot))) {
            tarot.roleCards.push_back(
                {card, row.Int(Numbered("CardUpID", slot)), row.Int(Numbered("DrawProbability", slot))});
        }
    }
    const Line& line = table.emplace_back(std::move(tarot));
    // The first tarot with an id wins. The duplicate must leave the deque before `Fail` throws, or
    // a skipped row would stay in `table`.
    if (!dictTable.Add(line.ID, line)) {
        table.pop_back();
        row.Fail("ID", "another tarot has this id");
    }
}

const TarotGrowthTable::Line* TarotGrowthTable::GetLineByID(int id) const {
    return OrLogNotFound(dictTable.Find(id), id);
}

Lines<TarotGrowthTable::Line> TarotGrowthTable::GetLinesByType(int type) const {
    return AllLines(table, &Line::Type, type);
}

const TarotGrowthTable::Line* TarotGrowthTable::GetLineByCardID(int cardID, TarotRole role) const {
    const Line* tarot = FirstLine(table, [&](const Line& line) {
        const RoleCard* card = line.CardOf(role);
        return card && (card->CardID == cardID || card->CardUpID == cardID);
    });
    if (!tarot && FirstMiss<TarotGrowthTable>(cardID)) {
        Log::Error("cardID[{}] not found", cardID);
    }
    return tarot;
}

const TarotGrowthTable::RoleCard* TarotGrowthTable::GetTarotRoleCardByID(int id, TarotRole role) const {
    // Searches the index directly, so that a missing tarot and a missing role share the one log
    // below.
    const Line* tarot = dictTable.Find(id);
    return OrLogNotFound(tarot ? tarot->CardOf(role) : nullptr, id);
}

BOOST_DESCRIBE_STRUCT(TarotDrawCostTable::Line, (), (Type, Times, CrystalCost, HourglassCost))

void TarotDrawCostTable::AddRow(const TableRow& row) {
    const Line& line = table.emplace_back(ReadRecord<Line>(row));
    dict.Add(line.Type, line);
}

const TarotDrawCostTable::Line* TarotDrawCostTable::GetLineByTimes(int times, int type) const {
    const Lines<Line>& costs = dict[type];
    // With three lines for a type, draw 7 looks for `Times` 3. This relies on each type's `Times`
    // running from 1 without gaps.
    return FirstLine(costs, &Line::Times, std::min(times, static_cast<int>(costs.size())));
}

BOOST_DESCRIBE_STRUCT(TarotCollectRewardTable::Line, (), (ID, NeedLv, LvNeedCount, AttrReplace, Desc))

void TarotCollectRewardTable::AddRow(const TableRow& row) {
    Line line = ReadRecord<Line>(row);
    line.GainArtifacts = ReadIdSlots(row, "GainArtifact", 2);
    table.push_back(std::move(line));
}

// Scans the table, as this one has no index; of lines with the same id, the first is found.
const TarotCollectRewardTable::Line* TarotCollectRewardTable::GetLineByID(int id) const {
    return OrLogNotFound(FirstLine(table, &Line::ID, id), id);
}

}  // namespace dusk
