#pragma once

#include "framework/core/Random.h"

#include <string>
#include <string_view>

/// Game operations without a better home. The namespace is open: those that need the battle, the map, the tables or
/// the widgets are declared beside what they need.
namespace dusk::Util {

/// Decompresses a Snappy block. Bytes whose header states a length of 0 come back unchanged.
/// Throws `std::runtime_error` for a damaged block, before trusting its length. The length has no bound of its own.
std::string UnCompress(std::string_view bytes);

/// `after`, marked up to show how it differs from `before`: new text is coloured, and dropped text is struck out where
/// nothing took its place. Empty when the two share no character.
std::string MinEdit(std::string_view before, std::string_view after);

}  // namespace dusk::Util
