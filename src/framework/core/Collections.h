#pragma once

#include <functional>
#include <memory>
#include <vector>

namespace dusk::UtilExtension {

template <class List>
bool IsNullOrEmpty(const List* list) {
    return !list || list->empty();
}

/// Walks by index, so the action may append to the list.
template <class List, class Action>
void DoAll(List& list, Action action) {
    for (size_t i = 0; i < list.size(); ++i) std::invoke(action, list[i]);
}

/// The total weight of a weighted draw: `SumProbability(lines, &Line::Probability)`.
template <class List, class Selector>
int SumProbability(const List& list, Selector selector) {
    int sum = 0;
    for (const auto& item : list) sum += std::invoke(selector, item);
    return sum;
}

/// A list of copies of shared records.
template <class T>
std::vector<std::shared_ptr<T>> Clone(const std::vector<std::shared_ptr<T>>& list) {
    std::vector<std::shared_ptr<T>> copies;
    copies.reserve(list.size());
    for (const auto& item : list) copies.push_back(std::make_shared<T>(*item));
    return copies;
}

/// Moves the entries that `matches` out of a standard map and returns them.
template <class Map, class Predicate>
Map RemoveKeys(Map& map, Predicate matches) {
    Map removed;
    for (auto entry = map.begin(); entry != map.end();) {
        if (matches(*entry)) {
            removed.insert(map.extract(entry++));
        } else {
            ++entry;
        }
    }
    return removed;
}

}  // namespace dusk::UtilExtension
