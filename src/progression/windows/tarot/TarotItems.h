#pragma once

#include "engine/scene/Node.h"
#include "tables/CardTables.h"
#include "tables/TarotTables.h"

namespace dusk {

/// Shows the first `count` children of `parent`, cloning `original` for those that are missing, and hides the rest.
std::vector<Ref<Node>> ShowItems(const Ref<Node>& original, const Ref<Node>& parent, std::size_t count);

/// The two rows that describe a tarot's card.
struct TarotLines {
    const TarotGrowthTable::Line* tarot = nullptr;
    const CardInfoTable::Line* card = nullptr;

    explicit operator bool() const { return tarot && card; }
};

/// Puts a tarot's numeral and small picture on the `TarotTile` in `item`. A card that lacks a row is logged and leaves
/// the item as it was.
TarotLines ShowTarot(const Node& item, int cardID);

}  // namespace dusk
