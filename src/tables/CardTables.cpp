/*
 * Reads the card tables and deals cards from weighted pools. A library draw has two stages:
 * CardLibraryOccTable picks pools by weight, with repeats, and CardClassifyTable then draws that
 * many cards from each, taking every drawn line out of the running. TransformCard uses this path
 * to swap a card for another of its level. Draws work on copied lists, so the loaded pools never
 * change, and they may deal fewer cards than asked.
 */
#include "tables/CardTables.h"

#include "tables/ReadRecord.h"
#include "tables/WeightedDraw.h"

namespace dusk {

namespace {

// How many numbered column groups a row may have, both for a card's functions and for a function's
// actions.
constexpr int kSlots = 10;

}  // namespace

// The functions field is not described here because AddRow gathers it from the numbered columns.
BOOST_DESCRIBE_STRUCT(CardInfoTable::Line, (),
                      (ID, cardType, upgradeId, condition, condition_param, goIF, goTrue, goFalse, type, buyCost, name,
                       desc1, desc2, desc3, imageRes, cardTypeText, rarity, isSortCard, TipsType, MasterEffect,
                       CardLevel, default1, default2, default3, default4))

void CardInfoTable::AddRow(const TableRow& row) {
    // Each pair gives a field and the column it is read from. Both cardType and type are filled
    // from cardType1.
    Line card = ReadRecord<Line>(
        row, {{"ID", "id"}, {"cardType", "cardType1"}, {"type", "cardType1"}, {"isSortCard", "IsSortCard"}});
    for (int slot = 1; slot <= kSlots; ++slot) {
        // A time of 0 marks an empty slot, whose functionID is not read. Filled slots close up, so
        // slots 1 and 3 become entries 0 and 1.
        if (const int time = row.OptionalInt(Numbered("time", slot))) {
            card.functions.push_back({time, row.Int(Numbered("functionID", slot))});
        }
    }
    // The index is given the stored row, since the local one has been moved from.
    const Line& line = table.emplace_back(std::move(card));
    mByID.Add(line.ID, line);
}

const CardInfoTable::Line* CardInfoTable::GetLineByID(int id) const { return OrLogNotFound(Find(id), id); }

void CardFunctionsTable::AddRow(const TableRow& row) {
    Line function{row.Int("id"), {}};
    for (int slot = 1; slot <= kSlots; ++slot) {
        // Slot and parameter share one number: slot 2, parameter 3 is 23, and slot 10 covers 100
        // to 107. Parameters stop at 7, so slots cannot overlap.
        const auto key = [&](int param) { return Numbered("param", 10 * slot + param); };
        if (const int action = row.OptionalInt(key(0))) {
            function.propertyList.push_back({action, row.Int(key(1)), row.Int(key(2)), row.OptionalInt(key(3)),
                                             row.OptionalInt(key(4)), row.OptionalInt(key(5)), row.OptionalInt(key(6)),
                                             row.OptionalInt(key(7))});
        }
    }
    const Line& line = table.emplace_back(std::move(function));
    mByID.Add(line.ID, line);
}

// The index counts the filled slots from 0, not the table's slot numbers. An unknown id or an
// index out of range gives null.
const ApplyData* CardFunctionsTable::GetApplyData(int id, int index) const {
    const Line* line = GetLineByID(id);
    return line && index >= 0 && index < std::ssize(line->propertyList) ? &line->propertyList[index] : nullptr;
}

BOOST_DESCRIBE_STRUCT(CardClassifyTable::Line, (), (ID, Property, CardID))

void CardClassifyTable::AddRow(const TableRow& row) {
    const Line& line = table.emplace_back(ReadRecord<Line>(row, {{"Property", "Choose"}}));
    mPools.Add(line.ID, line);
}

// Lists every line of the pool whatever its weight, unlike the draws below.
std::vector<int> CardClassifyTable::GetCardsByClassify(int classifyID) const {
    std::vector<int> cards;
    for (const Line* line : mPools[classifyID]) {
        cards.push_back(line->CardID);
    }
    return cards;
}

int CardClassifyTable::GetOneCardFromClassify(int classifyID) const {
    const Line* picked = PickByWeight(mPools[classifyID], &Line::Property);
    if (!picked) {
        Log::Error("[CardClassifyTable] not found!!!");
        // Here 0 stands for no card, whereas TransformCard answers -1.
        return 0;
    }
    return picked->CardID;
}

// CardNumber holds pool ids, one entry per card wanted. Equal ids are gathered first, so that all
// draws from a pool share one shrinking candidate list and cannot take the same line twice.
std::vector<int> CardClassifyTable::GetNumCardFromClassify(const std::vector<int>& CardNumber,
                                                           const std::vector<int>& excludeCards) const {
    std::vector<int> cards;
    for (const PoolCount& pool : GetNum(CardNumber)) {
        Func(pool, excludeCards, cards);
    }
    return cards;
}

// Pools keep the order of their first appearance: {7, 3, 7} becomes (7, 2), (3, 1).
std::vector<CardClassifyTable::PoolCount> CardClassifyTable::GetNum(const std::vector<int>& vs) {
    std::vector<PoolCount> counts;
    for (const int pool : vs) {
        const auto known = std::ranges::find(counts, pool, &PoolCount::first);
        if (known == counts.end()) {
            counts.emplace_back(pool, 1);
        } else {
            ++known->second;
        }
    }
    return counts;
}

void CardClassifyTable::Func(PoolCount pool, const std::vector<int>& excludeCards, std::vector<int>& result) const {
    const auto [id, count] = pool;
    // A filtered copy, so the erasing below leaves the stored pool intact.
    Lines<Line> candidates = AllLines(mPools[id], [&](const Line& line) {
        return std::ranges::find(excludeCards, line.CardID) == excludeCards.end();
    });
    for (int i = 0; i < count; ++i) {
        const Line* picked = GetCardIDsO(candidates);
        if (!picked) {
            Log::Error("[CardClassifyTable] not found!!!");
            // Cards already dealt stay in the result; only the rest of this pool's count is
            // dropped.
            return;
        }
        result.push_back(picked->CardID);
        std::erase(candidates, picked);
    }
}

const CardClassifyTable::Line* CardClassifyTable::GetCardIDsO(const Lines<Line>& copyNewList) {
    return PickByWeight(copyNewList, &Line::Property);
}

const CardLibraryOccTable::Line* CardLibraryOccTable::GetLineByID(int id) const {
    // A library spans several lines with the same id, and this finds just the first.
    return FirstLine(table, &Line::ID, id);
}

std::vector<int> CardLibraryOccTable::GetCardListByID(int ID, int number, const std::vector<int>& excludeCards) const {
    const std::vector<int> pools = GetDuplicateCards(AllLines(table, &Line::ID, ID), number);
    return Table<CardClassifyTable>().GetNumCardFromClassify(pools, excludeCards);
}

// Each draw is made from the full set of lines, so a pool can come up again and the total stays
// right throughout. The answer follows the order of the lines, not of the draws: with lines for
// pools 7 and 3, drawing 3, 7, 3 gives {7, 3, 3}.
std::vector<int> CardLibraryOccTable::GetDuplicateCards(const Lines<Line>& lines, int number) {
    const int total = GetAccProperty(lines);
    Lines<Line> drawn;
    for (int i = 0; i < number; ++i) {
        drawn.push_back(PickByWeight(lines, &Line::Property, total));
    }
    std::vector<int> pools;
    for (const Line* line : lines) {
        // A draw that found nothing is a null in the list and matches no line, so it adds no pool.
        pools.insert(pools.end(), std::ranges::count(drawn, line), line->classifyID);
    }
    return pools;
}

int CardLibraryOccTable::GetAccProperty(const Lines<Line>& lines) {
    return UtilExtension::SumProbability(lines, &Line::Property);
}

BOOST_DESCRIBE_STRUCT(OccCardTable::Line, (), (ID, Name, EventID, AttrID, Use, AllCard_lv1, AllCard_lv2))

void OccCardTable::AddRow(const TableRow& row) { table.push_back(ReadRecord<Line>(row)); }

const OccCardTable::Line* OccCardTable::GetLineByID(int id) const { return FirstLine(table, &Line::ID, id); }

const CardInfoTable::Line* TableDataExtension::GetCardInfo(int cardID) {
    return Table<CardInfoTable>().GetLineByID(cardID);
}

int TableDataExtension::TransformCard(int cardID, int OccupationID) {
    const CardInfoTable::Line* card = GetCardInfo(cardID);
    const OccCardTable::Line* occupation = Table<OccCardTable>().GetLineByID(OccupationID);
    // Only levels 1 and 2 have a library to draw from; any other level ends in the logged -1.
    if (card && occupation && (card->CardLevel == 1 || card->CardLevel == 2)) {
        const int library = card->CardLevel == 1 ? occupation->AllCard_lv1 : occupation->AllCard_lv2;
        // The card itself is excluded, so it can't turn into itself. If the pool drawn has no
        // other card to offer, the result is empty and the change fails.
        const std::vector<int> dealt = Table<CardLibraryOccTable>().GetCardListByID(library, 1, {cardID});
        if (!dealt.empty()) {
            return dealt.front();
        }
    }
    Log::Error("[TransformCard] 随机卡牌没找到卡!");
    return -1;
}

}  // namespace dusk
