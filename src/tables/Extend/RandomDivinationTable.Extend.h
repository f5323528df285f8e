#pragma once

#include "tables/Generated/RandomDivinationTable.Generated.h"
#include "tables/Outcome.h"

namespace dusk {

struct RandomDivinationLine : generated::RandomDivinationTableColumns {
    Outcome ToOutcome() const { return {0, ResultTitle, Result, Param1, Param2}; }
};

/// The gathers of outcomes that divination, rewards and several events draw from.
class RandomDivinationTable : public generated::RandomDivinationTable<RandomDivinationLine> {
public:
    using generated::RandomDivinationTable<RandomDivinationLine>::RandomDivinationTable;

    /// Draws as many lines as the gather's first line has in `Count`. A line of `RandomType` 2 comes at most once.
    Lines<Line> SelectLine(int id) const;
    /// One pick by `ChooseNum`, whose sum is `total`; null, logged, when it reaches no line.
    static const Line* SelectOneLine(const Lines<Line>& container, int total);
};

}  // namespace dusk
