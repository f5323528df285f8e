#pragma once

#include "battle/rules/GameController.h"

namespace dusk {

/// Drives a battle that has no view, as fast as the rules go.
namespace HeadlessBattle {

/// Gives the hero's next card, or null to end the turn.
using Policy = std::function<CardPtr(GameController&)>;

/// Runs until the hero may act, or else until the battle is over and its result has been shown, which gives false.
bool UntilHeroActs(GameController& battle);
/// Plays to the end. Gives `None`, with the hero about to act, when the battle outlasts the round limit.
BattleResultEnum Fight(GameController& battle, const Policy& policy, int roundLimit = 50);

}  // namespace HeadlessBattle

}  // namespace dusk
