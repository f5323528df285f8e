#pragma once

#include "tables/TableLoadListener.h"

namespace dusk {

/// The place of a card in a tarot's `roleCards`.
enum class TarotRole : int { RoleA = 0, RoleB = 1 };

/// The tarots of the permanent collection.
class TarotGrowthTable : public RowTable {
public:
    using RowTable::RowTable;

    struct RoleCard {
        int CardID = 0;
        int CardUpID = 0;
        int DrawProbability = 0;
    };

    struct Line {
        int ID = 0;
        std::string RomanID;
        int Type = 0;
        int GainProbability = 0;
        std::vector<RoleCard> roleCards;

        /// Null when the tarot has no card for the role.
        const RoleCard* CardOf(TarotRole role) const;
    };

    /// Logs a missing id, as do the other single lookups.
    const Line* GetLineByID(int id) const;
    Lines<Line> GetLinesByType(int type) const;
    /// The tarot whose card for the role, plain or upgraded, is `cardID`.
    const Line* GetLineByCardID(int cardID, TarotRole role) const;
    const RoleCard* GetTarotRoleCardByID(int id, TarotRole role) const;

    std::deque<Line> table;
    LineIndex<Line> dictTable;

private:
    void AddRow(const TableRow& row) override;
};

class TarotDrawCostTable : public RowTable {
public:
    using RowTable::RowTable;

    struct Line {
        int Type = 0;  ///< 1 until the base set is complete, then 2.
        int Times = 0;
        int CrystalCost = 0;
        int HourglassCost = 0;
    };

    /// The cost of draw number `times`, which is capped at the type's number of lines.
    const Line* GetLineByTimes(int times, int type) const;
    const std::deque<Line>& Datas() const { return table; }

    std::deque<Line> table;
    LineGroups<Line> dict;  ///< By `Type`.

private:
    void AddRow(const TableRow& row) override;
};

/// The rewards of the collection's levels.
class TarotCollectRewardTable : public RowTable {
public:
    using RowTable::RowTable;

    struct Line {
        int ID = 0;
        int NeedLv = 0;  ///< 1 counts plain tarots, 2 upgraded ones.
        int LvNeedCount = 0;
        int AttrReplace = 0;  ///< The `PropertyTable` set with which a run then starts.
        std::string Desc;
        std::vector<int> GainArtifacts;
    };

    /// Logs a missing id.
    const Line* GetLineByID(int id) const;
    const std::deque<Line>& Datas() const { return table; }

    std::deque<Line> table;

private:
    void AddRow(const TableRow& row) override;
};

}  // namespace dusk
