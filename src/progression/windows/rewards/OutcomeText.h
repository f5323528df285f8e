#pragma once

#include <string>

namespace dusk {

/// The amounts that the lines of a property page show, localised.
namespace OutcomeText {

std::string Gold(int gold);
std::string HP(int hp);
std::string Experience(int amount);
/// `id` is an `AttrEnum` value.
std::string AttributeName(int id);
std::string Attribute(int id, int amount);
/// Empty, logged, for an unknown item.
std::string Item(int itemID, int number);

}  // namespace OutcomeText

}  // namespace dusk
