#pragma once

#include "engine/core/Services.h"
#include "tables/MonsterTables.h"

namespace dusk {

/// What the next battle is to be, and how the present one stands. It outlives each battle.
struct BattleSettings {
    enum class GameStateEnum { None, StartGame, GameRunning, GameOver };

    static BattleSettings& Instance() { return Service<BattleSettings>(); }

    int MonsterID = 0;
    bool IsCanBeSneak = false;
    /// The map event that started the battle.
    const MonsterEventTable::Line* monsterEventInfo = nullptr;

    // Pacing, in seconds: the pause after each card of the monster, and the least that a turn takes to start and end.
    float MonsterCardGap = 0.7f;
    float StartRoundMinTime = 0.9f;
    float EndRoundMinTime = 0.4f;

    int currentRound = 0;
    GameStateEnum GameState = GameStateEnum::None;
};

}  // namespace dusk
