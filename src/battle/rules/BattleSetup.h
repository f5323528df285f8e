#pragma once

#include "battle/rules/BattleResultEnum.h"
#include "battle/rules/PlayerData.h"

namespace dusk {

/// Everything that a battle is made from.
struct BattleSetup {
    /// The battle that `BattleSettings` names, with the run's hero. It reseeds the random source for the run's place,
    /// so make the controller right after.
    static BattleSetup FromRun();
    /// Logs and gives nothing for a monster that the tables lack.
    static std::optional<PropertyData> Monster(int monsterID);

    PropertyData hero;
    std::vector<int> deck;
    /// Without one there can be no battle.
    std::optional<PropertyData> monster;
};

/// Writes what the battle did to the hero back into the run. Does not save.
void HandBackBattle(BattleResultEnum result, const PlayerData& hero);

}  // namespace dusk
