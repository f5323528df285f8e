#pragma once

#include "framework/core/MonoSingleton.h"
#include "tables/GameSettlementScoreTable.h"

namespace dusk {

/// Counts what each battle adds to the run's statistics, and picks the achievements of a finished run.
class GameSettlementController : public MonoSingleton<GameSettlementController> {
public:
    using Line = GameSettlementScoreTable::Line;

    /// The `Type` of a score row.
    enum ScoreType : int { Adventure = 1, Battle = 2, Explore = 3 };
    /// The `Param1` of an explore row.
    enum class SettlementType {
        None = 1,
        CardCollector,
        ArtifaceCollector,
        GoldCollector,
        HighestDamage,
        Explorer,
        NoInjuryBoss
    };

    struct BattleRecord {
        bool won = false;
        int highestDamage = 0;
        bool noInjuryBoss = false;
        /// That of the monster event; none for a battle that no event started.
        std::optional<int> monsterType;
    };

    /// Records the battle that has just ended. Call it once, while the battle still exists.
    void CalcBattleData(bool isBattleWin);
    void RecordBattle(const BattleRecord& battle);

    /// The best row of each kind that the run has earned, highest threshold first.
    Lines<Line> GetSettlementResult(int dataCount);

private:
    void ParseSettlement(const Line& info);
    bool IsEarned(const Line& info) const;

    /// One row for each kind, in the order found.
    Lines<Line> mDictScore;
};

}  // namespace dusk
