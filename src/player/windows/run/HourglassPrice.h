#pragma once

#include <string>

namespace dusk {

/// The hourglasses that fighting a battle again costs. Practice costs nothing.
int RebattleCost();
/// The player's hourglasses as text, red when they are fewer than the price.
std::string HourglassesAgainst(int price);
/// Takes the price, without saving; or else opens the hourglass shop and answers false.
bool PayHourglassesOrShop(int price);

}  // namespace dusk
