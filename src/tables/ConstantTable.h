#pragma once

#include "tables/TableLoadListener.h"

namespace dusk {

/// The global tuning values.
class ConstantTable : public RowTable {
public:
    using RowTable::RowTable;

    enum Id : int {
        NightCycleDays = 4,
        BaseTarotCount = 5,
        TarotRedrawCost = 6,  ///< Hourglasses.
        RebattleCost = 7,     ///< Hourglasses.
        StartingRevives = 8,
        ReviveHP = 9,           ///< Ten-thousandths of the maximum HP.
        DialogueInterval = 10,  ///< Hundredths of a second; only whole seconds count.
        NewcomerSoulAwards = 11,
        EmptyArtifactGather = 12,  ///< Drawn when an artifact award has nothing to offer.
        AdViewLimit = 13,
        AdHourglasses = 14,    ///< One decimal digit per view.
        MusicFadeVolume = 15,  ///< Ten-thousandths.
        AdCooldown = 16,       ///< Seconds.
        GiftHours = 17,
        GiftHourglasses = 18,
        GiftSoulAwards = 19,
        PlayerGroupNumber = 20,
    };

    struct Line {
        int ID = 0;
        int Param = 0;
    };

    const Line* GetLineByID(int id) const { return mByID.Find(id); }
    /// The constant's value. A missing one is logged and reads 0.
    int GetParam(int id) const;

    std::deque<Line> table;

private:
    void AddRow(const TableRow& row) override;

    LineIndex<Line> mByID;
};

}  // namespace dusk
