#pragma once

#include <algorithm>
#include <functional>
#include <set>
#include <type_traits>
#include <typeindex>
#include <utility>

#include "engine/core/Log.h"
#include "engine/core/Services.h"
#include "tables/LineIndex.h"

// Searches that work alike over a table's own lines and over a list of pointers to them.
namespace dusk {

template <class Line>
const Line* AddressOf(const Line& line) {
    return &line;
}
template <class Line>
const Line* AddressOf(const Line* line) {
    return line;
}

template <class List>
using LineOf = std::remove_const_t<std::remove_pointer_t<typename List::value_type>>;

template <class List, class Predicate>
const LineOf<List>* FirstLine(const List& list, Predicate matches) {
    for (const auto& entry : list) {
        if (matches(*AddressOf(entry))) {
            return AddressOf(entry);
        }
    }
    return nullptr;
}

template <class List, class Field>
const LineOf<List>* FirstLine(const List& list, Field field, int value) {
    return FirstLine(list, [&](const auto& line) { return line.*field == value; });
}

template <class List, class Predicate>
Lines<LineOf<List>> AllLines(const List& list, Predicate matches) {
    Lines<LineOf<List>> found;
    for (const auto& entry : list) {
        if (matches(*AddressOf(entry))) {
            found.push_back(AddressOf(entry));
        }
    }
    return found;
}

template <class List, class Field>
Lines<LineOf<List>> AllLines(const List& list, Field field, int value) {
    return AllLines(list, [&](const auto& line) { return line.*field == value; });
}

/// Equal lines keep their order.
template <class Line, class Field>
Lines<Line> SortedBy(Lines<Line> lines, Field field) {
    std::ranges::stable_sort(lines, {}, field);
    return lines;
}

template <class List, class Field>
LineIndex<LineOf<List>> IndexBy(const List& list, Field field) {
    LineIndex<LineOf<List>> index;
    for (const auto& line : list) {
        index.Add(line.*field, line);
    }
    return index;
}

/// The ids that look-ups have missed, by the kind of look-up. It lives as long as the game, so a new launch says
/// them again.
struct MissedIds {
    std::set<std::pair<std::type_index, int>> missed;
};

/// Whether this is the first time that `id` is missed by the look-ups of `Tag`. A stored run that names a missing id
/// is asked about on every frame that shows it, and one line for each id says all there is to say.
template <class Tag>
bool FirstMiss(int id);
/// The same, for a kind of look-up that only the running program knows, such as the class of the object that looks.
inline bool FirstMiss(std::type_index kind, int id) { return Service<MissedIds>().missed.emplace(kind, id).second; }
template <class Tag>
bool FirstMiss(int id) {
    return FirstMiss(typeid(Tag), id);
}

// The two wordings of a failed lookup, each logged once for a table and an id. Each passes the result through.

template <class Line>
const Line* OrLogNotFound(const Line* line, int id) {
    if (!line && FirstMiss<Line>(id)) {
        Log::Error("id[{}] not found", id);
    }
    return line;
}

template <class Line>
const Line* OrLogCannotFind(const Line* line, int id) {
    if (!line && FirstMiss<Line>(id)) {
        Log::Error("can not find this ID = {}", id);
    }
    return line;
}

}  // namespace dusk
