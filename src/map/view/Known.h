#pragma once

#include "tables/LineSearch.h"

#include <stdexcept>
#include <string>
#include <string_view>

namespace dusk {

/// What the map's views hold under `key`, which the tables' load and the scenes' own slots make sure is there. A miss
/// is a fault in that promise: it names `what` and the point's id in the log, once a launch for `Tag` and that id,
/// and throws.
template <class Tag, class Table, class Key>
const typename Table::mapped_type& Known(const Table& table, const Key& key, std::string_view what, int pointID) {
    if (const auto found = table.find(key); found != table.end()) return found->second;
    const std::string told = fmt::format("the map has no {} for point {}", what, pointID);
    if (FirstMiss<Tag>(pointID)) Log::Error("{}", told);
    throw std::out_of_range(told);
}

}  // namespace dusk
