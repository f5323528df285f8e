#pragma once

#include <cstdint>

#include "framework/core/Collections.h"
#include "framework/core/Random.h"
#include "tables/LineSearch.h"

namespace dusk {

/// Draws r from 1 to `total` from the shared random source, and takes the first line whose running weight reaches it.
/// Null when none does. A total of 0 or 1 takes no number from the source.
template <class List, class Field>
const LineOf<List>* PickByWeight(const List& list, Field weight, int total) {
    int64_t remaining = Util::RandomRange(1, static_cast<uint32_t>(total));
    return FirstLine(list, [&](const auto& line) { return (remaining -= line.*weight) <= 0; });
}

template <class List, class Field>
const LineOf<List>* PickByWeight(const List& list, Field weight) {
    return PickByWeight(list, weight, UtilExtension::SumProbability(list, weight));
}

/// The first line whose cumulative weight is above `weight`.
template <class Line>
const Line* FirstAbove(int weight, const std::vector<std::pair<int, const Line*>>& cumulative) {
    const auto found = std::ranges::find_if(cumulative, [&](const auto& entry) { return entry.first > weight; });
    return found == cumulative.end() ? nullptr : found->second;
}

/// The `count` lines that score highest when each adds a number from `below(n)`, 0 to n - 1, to its weight.
/// A line of weight 0 can win.
template <class Line, class Field, class Generator>
Lines<Line> WeightedShuffle(const Lines<Line>& lines, Field weight, int count, Generator below) {
    const int size = static_cast<int>(lines.size());
    const int span = std::max(1, UtilExtension::SumProbability(lines, weight) + size);
    std::vector<std::pair<int, const Line*>> scored;
    for (const Line* line : lines) {
        scored.emplace_back(line->*weight + below(span) + 1, line);
    }
    std::ranges::stable_sort(scored, std::greater(), [](const auto& entry) { return entry.first; });

    Lines<Line> best;
    for (int i = 0; i < std::min(count, size); ++i) {
        best.push_back(scored[i].second);
    }
    return best;
}

}  // namespace dusk
