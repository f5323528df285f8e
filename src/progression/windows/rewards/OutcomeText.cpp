/*
 * Turns amounts into localised texts. Gold, HP and attributes choose their wording by sign, and
 * the amount is passed on as it is, minus included.
 */
#include "progression/windows/rewards/OutcomeText.h"

#include "engine/core/Log.h"
#include "framework/core/Localize.h"
#include "tables/Extend/ItemTable.Extend.h"
#include "tables/TableData.h"

namespace dusk {

// Zero takes the wording of a loss here and in Attribute, but that of a gain in HP.
std::string OutcomeText::Gold(int gold) { return Localize(gold > 0 ? "10002" : "10005", gold); }

std::string OutcomeText::HP(int hp) { return Localize(hp < 0 ? "10006" : "10000", hp, hp); }

std::string OutcomeText::Experience(int amount) { return Localize("10001", amount); }

// The key is the ID padded with zeros to five digits: 7 becomes "00007".
std::string OutcomeText::AttributeName(int id) { return Localize(fmt::format("{:05}", id)); }

std::string OutcomeText::Attribute(int id, int amount) {
    return Localize(amount > 0 ? "10003" : "10004", amount, AttributeName(id));
}

std::string OutcomeText::Item(int itemID, int number) {
    const ItemTable::Line* item = Table<ItemTable>().GetLineById(itemID);
    if (!item) Log::Error("There is no item {}", itemID);
    return item ? Format("{0} * {1}", Localize(item->name), number) : "";
}

}  // namespace dusk
