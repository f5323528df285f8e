#pragma once

#include <array>

#include "tables/TableLoadListener.h"

namespace dusk {

/// The gifts offered when a run starts, and what they may cost.
class SoulAwardTable : public RowTable {
public:
    using RowTable::RowTable;

    struct SoulAwardData {
        int DataType = 0;  ///< 0 one result, 1 two results.
        std::string Title;
        std::string Desc;
        std::array<int, 2> Result{};
    };

    struct SoulPunishData {
        int Prop = 0;  ///< Weight.
        std::string Title;
        std::string Desc;
        int ID = 0;
    };

    struct Line {
        int ID = 0;  ///< The slot, 1 to 3.
        int Probability = 0;
        std::string Desc;
        std::vector<SoulAwardData> AwardList;
        std::vector<SoulPunishData> PunishList;
        /// The punishment drawn for the current offer: the one table value that changes after loading.
        mutable const SoulPunishData* PunishData = nullptr;
    };

    /// The run's three offers, null for a slot without lines. Reseeds the shared random source.
    Lines<Line> GetLines() const;
    /// Draws a line of the slot, and its punishment.
    const Line* GetLineByID(int id) const;
    static void RandomPunishData(const Line& line);

    std::deque<Line> table;

private:
    void AddRow(const TableRow& row) override;

    LineGroups<Line> mSlots;
};

}  // namespace dusk
