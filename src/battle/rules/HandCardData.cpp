/*
 * Gives a card its table data, its changed cost and its moves between piles. A card stores only
 * its id and its own state, and looks its line up at each call.
 */
#include "battle/rules/HandCardData.h"

#include "battle/rules/PlayerData.h"
#include "tables/TableData.h"

namespace dusk {

int CostSPAbilityFixer::GetFixedParam(int cost) const {
    // Only the first kind stops at 0: cost 3 with -5 gives 0. Scaling drops the fraction: 3 at
    // 5000 gives 1.
    switch (MFunc) {
        case 1: return std::max(0, cost + MParam);
        case 2: return cost * MParam / 10000;
        case 3: return MParam;
        default: return cost;
    }
}

CardPtr HandCardData::Make(int id) {
    auto card = std::make_shared<HandCardData>();
    card->ID = id;
    return card;
}

CardPtr HandCardData::Clone() const {
    CardPtr clone = Make(ID);
    clone->UsedTimes = UsedTimes;
    clone->AbilityFixers = AbilityFixers;
    return clone;
}

const CardInfoTable::Line* HandCardData::Info() const { return Table<CardInfoTable>().Find(ID); }

int HandCardData::Type() const {
    const auto* line = Info();
    return line ? line->type : 0;
}

int HandCardData::SortCardNum() const {
    const auto* line = Info();
    return line ? line->isSortCard : 0;
}

std::vector<ApplyData> HandCardData::GetFunctionsByType(int type) const {
    std::vector<ApplyData> rows;
    AnyFunctionOfType(type, [&rows](const ApplyData& row) {
        rows.push_back(row);
        // Returning false keeps the walk going through every matching row.
        return false;
    });
    return rows;
}

const CardFunctionsTable::Line* HandCardData::FunctionLine(int id) {
    return Table<CardFunctionsTable>().GetLineByID(id);
}

void HandCardData::SetState(CardCountry pile) {
    if (pile == CardCountry::InHand) CardUsedIndex = -1;
    // The owner is told first, while `State()` still names the pile that the card is leaving.
    if (Owner) Owner->CardStateChange(shared_from_this(), pile);
    mState = pile;
}

}  // namespace dusk
