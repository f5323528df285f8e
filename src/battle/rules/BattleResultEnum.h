/*
 * Tells how a battle ended; HandBackBattle ignores None.
 */
#pragma once

namespace dusk {

enum class BattleResultEnum { None = 0, Win = 1, Lose = 2, Escape = 3 };

}  // namespace dusk
