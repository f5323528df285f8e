#pragma once

#include <functional>
#include <set>
#include <span>
#include <stdexcept>
#include <string_view>

#include "tables/LineIndex.h"

/// The checks that a map's layouts get as their table loads, so that the map itself can take every link it reads to
/// lead to a point that is there. What they mend is logged once, then.
namespace dusk::MapLinkCheck {

/// A point of one layout, for the log.
struct Place {
    std::string_view table;
    int layout = 0;
    int pointID = 0;
};

/// Whether any of the links leads somewhere.
bool LeadsOn(std::span<int* const> links);
/// Drops each link that leads to a point which `isPoint` does not know. A dropped link becomes 0 in its own column:
/// the others keep theirs, since readers tell the first two ways from the third.
void DropLinksToNowhere(const Place& from, std::span<int* const> links, const std::function<bool(int)>& isPoint);
/// Logs a layout that cannot be walked, and what stands in for it.
void TellStandIn(std::string_view table, int layout, int standIn);

/// The layouts, with the lines of the first sound one in place of each that is in `unsound`. Throws when none is
/// sound, which fails the table's load.
template <class Line>
LineGroups<Line> KeepSound(std::string_view table, const LineGroups<Line>& layouts, const std::set<int>& unsound) {
    if (unsound.empty()) return layouts;
    const auto sound = std::ranges::find_if(layouts.Keys(), [&](int id) { return !unsound.contains(id); });
    if (sound == layouts.Keys().end()) throw std::runtime_error("none of its layouts can be walked to its end");
    LineGroups<Line> kept;
    for (const int id : layouts.Keys()) {
        const int source = unsound.contains(id) ? *sound : id;
        if (source != id) TellStandIn(table, id, source);
        for (const Line* line : layouts[source]) kept.Add(id, *line);
    }
    return kept;
}

}  // namespace dusk::MapLinkCheck
