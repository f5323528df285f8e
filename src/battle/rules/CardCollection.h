#pragma once

#include "battle/rules/HandCardData.h"
#include "framework/core/DispatchOnSet.h"

namespace dusk {

/// One pile. The top of the draw pile is its first card, and the top of the discard pile its last.
class CardCollection {
public:
    const std::vector<CardPtr>& Datas() const { return mCards; }
    int Size() const { return static_cast<int>(mCards.size()); }
    bool Empty() const { return mCards.empty(); }
    CardPtr operator[](int index) const { return mCards.at(index); }

    void AddCardData(CardPtr card);
    void RemoveCardData(const CardPtr& card);
    /// Does nothing for a card of another pile.
    void ShiftCardIndex(const CardPtr& card, int index);

    DispatchOnSet<int> Count{0};

private:
    std::vector<CardPtr> mCards;
};

}  // namespace dusk
