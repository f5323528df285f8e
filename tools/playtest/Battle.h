#pragma once

#include "playtest/Driver.h"

namespace dusk {

/// From a launched game, makes a run and starts a battle against any monster, as a map event would. It returns once
/// the battle's scene is shown. `prepare` may change the run first.
void EnterBattle(Driver& driver, int monsterID, const std::function<void()>& prepare = {});

/// Whether the hero may act and nothing is being shown.
bool IsHeroTurn();
/// Sits through the talk, the versus window and the monster's turn. The end of the battle also ends the wait.
void UntilHeroTurn(Driver& driver);
/// Drags the first card that can be played; false when there is none.
bool PlayAnyCard(Driver& driver);
/// Ends turn after turn without playing a card, until the battle is over.
void StandIdle(Driver& driver);
/// Drags whatever can be played, turn after turn, until the battle is over.
void FightOn(Driver& driver);

}  // namespace dusk
