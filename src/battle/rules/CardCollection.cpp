/*
 * Edits a pile and sets `Count` only after the vector has changed, so that a listener finds the
 * new size.
 */
#include "battle/rules/CardCollection.h"

namespace dusk {

void CardCollection::AddCardData(CardPtr card) {
    mCards.push_back(std::move(card));
    Count.Set(Size());
}

void CardCollection::RemoveCardData(const CardPtr& card) {
    std::erase(mCards, card);
    Count.Set(Size());
}

void CardCollection::ShiftCardIndex(const CardPtr& card, int index) {
    // The copy is needed because `card` may refer to an element of `mCards`, which the erase would
    // overwrite.
    const CardPtr moved = card;
    if (std::erase(mCards, moved) > 0) mCards.insert(mCards.begin() + std::clamp(index, 0, Size()), moved);
}

}  // namespace dusk
