#pragma once

#include "tables/Generated/CardLibraryOccTable.Generated.h"

namespace dusk {

/// The card libraries: groups of `CardClassifyTable` pools, weighted by `Property`.
class CardLibraryOccTable : public generated::CardLibraryOccTable<> {
public:
    using generated::CardLibraryOccTable<>::CardLibraryOccTable;

    const Line* GetLineByID(int id) const;
    /// Deals `number` cards, distinct within each pool; fewer when a pool runs out.
    std::vector<int> GetCardListByID(int ID, int number, const std::vector<int>& excludeCards = {}) const;
    /// Draws `number` pool ids with repetition. They come out in line order.
    static std::vector<int> GetDuplicateCards(const Lines<Line>& lines, int number);
    static int GetAccProperty(const Lines<Line>& lines);
};

}  // namespace dusk
