/*
 * Tests and mends a point's links through pointers into its row, so a caller can ask `LeadsOn`
 * before and after `DropLinksToNowhere` and see whether the mending cut the way.
 */
#include "tables/MapLinkCheck.h"

#include <algorithm>

#include "engine/core/Log.h"

namespace dusk::MapLinkCheck {

bool LeadsOn(std::span<int* const> links) {
    return std::ranges::any_of(links, [](const int* link) { return *link > 0; });
}

void DropLinksToNowhere(const Place& from, std::span<int* const> links, const std::function<bool(int)>& isPoint) {
    for (int* link : links) {
        // Zero and negative links already mean nowhere, so they never reach `isPoint` and are not
        // logged.
        if (*link <= 0 || isPoint(*link)) continue;
        Log::Error(
            "table[TableData+{}] layout {}: point {} leads to point {}, which the layout lacks; the link is dropped",
            from.table, from.layout, from.pointID, *link);
        *link = 0;
    }
}

void TellStandIn(std::string_view table, int layout, int standIn) {
    Log::Error("table[TableData+{}] layout {} no longer leads from its start to its end; layout {} stands in for it",
               table, layout, standIn);
}

}  // namespace dusk::MapLinkCheck
