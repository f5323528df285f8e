#pragma once

#include <memory>
#include <vector>

#include "engine/core/Ref.h"
#include "tables/CardTables.h"

namespace dusk {

class Node;
class PlayerData;

/// The piles. `Unused` is the draw pile, `Used` the discard pile, and `Running` holds the card being played.
enum class CardCountry { None, Unused, NewCard, InHand, Used, Exiled, Weapon, Running, Trapped, Status, Destoryed };

/// The values of a card line's `type`.
struct CardType {
    static constexpr int Attack = 1, Skill = 2, God = 3;
};

/// When a card's function rows run.
struct FunctionType {
    static constexpr int Cost = 1, OnPlay = 2, EndOfTurn = 3;
};

/// A change to one card's cost.
struct CostSPAbilityFixer {
    static constexpr int UntilTurnEnd = 1;

    /// 1 adds `MParam`, 2 scales by it in ten-thousandths, 3 sets the cost to it.
    int MFunc = 0;
    int MParam = 0;
    /// `UntilTurnEnd`, or anything else for the whole battle.
    int type = 0;

    int GetFixedParam(int cost) const;
};

class HandCardData;
using CardPtr = std::shared_ptr<HandCardData>;

/// One card instance. Windows outside battle make them too, with no owner, only to show a face.
class HandCardData : public std::enable_shared_from_this<HandCardData> {
public:
    /// The ids of the pseudo cards under which a turn starts and ends.
    static constexpr int StartRoundID = 0, EndRoundID = 1;

    static CardPtr Make(int id);
    /// The same id, times used and cost changes, in no pile.
    CardPtr Clone() const;

    /// Null for a pseudo card.
    const CardInfoTable::Line* Info() const;
    /// The line's `type`; 0 without one.
    int Type() const;
    int SortCardNum() const;
    std::vector<ApplyData> GetFunctionsByType(int type) const;
    /// Calls `visit` on those rows in turn, without copying them, until it returns true; whether it did.
    template <class Visit>
    bool AnyFunctionOfType(int type, Visit visit) const;

    CardCountry State() const { return mState; }
    /// Moves it to the end of that pile of its owner's, even if it lies there already.
    void SetState(CardCountry pile);

    int ID = -1;
    /// Its place among its owner's plays of the turn; -1 in the hand.
    int CardUsedIndex = 0;
    int UsedTimes = 0;
    /// On the pseudo card under which a buffer runs rows: that buffer's stacks.
    int stackNumber = 0;
    Ref<PlayerData> Owner, Target;
    std::vector<CostSPAbilityFixer> AbilityFixers;
    /// The card object or intent bubble that shows it. No rule reads this.
    Ref<Node> AttachedGO;

private:
    static const CardFunctionsTable::Line* FunctionLine(int id);

    CardCountry mState = CardCountry::None;
};

template <class Visit>
bool HandCardData::AnyFunctionOfType(int type, Visit visit) const {
    const auto* line = Info();
    if (!line) return false;
    for (const CardInfoTable::FunctionSet& set : line->functions) {
        const auto* function = set.time == type ? FunctionLine(set.functionID) : nullptr;
        if (function && std::ranges::any_of(function->propertyList, visit)) return true;
    }
    return false;
}

}  // namespace dusk
