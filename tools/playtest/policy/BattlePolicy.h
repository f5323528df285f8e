#pragma once

#include <random>

#include "battle/rules/GameController.h"

namespace dusk {

/// The card that the hero plays next; null ends the turn. Call it on the hero's turn, with the queue empty.
/// A greedy hero plays the best hand that it can pay for against the monster's intent; the other plays any card that it
/// may. Neither changes the battle or draws from the game's random source, and both end every turn.
CardPtr ChooseCard(GameController& battle, bool greedy, std::mt19937& random);

/// How much a card adds to a deck. A starting card is worth about 10, a good one 20 and more, a curse less than 0.
int CardWorth(int cardID);

}  // namespace dusk
