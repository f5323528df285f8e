#pragma once

#include <random>

#include "battle/rules/GameController.h"

namespace dusk {

/// The hero's next card, or null to end the turn. It only reads the battle, and leaves the game's random source alone.
/// Greedy plays what its energy buys most of; otherwise any legal move is made.
CardPtr ChooseCard(GameController& battle, bool greedy, std::mt19937& dice);

/// Roughly what a card adds to a deck. A starting card is worth about 5, and a curse less than nothing.
int CardWorth(int cardID);

}  // namespace dusk
