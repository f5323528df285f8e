#pragma once

#include <string_view>
#include <vector>

namespace dusk {

/// Whether a line may end after a character.
enum class LineBreak : char { Must, Allow, Never };

/// Where lines may end in a text, as Chinese or as English breaks them. Any code point is taken.
/// Chinese also keeps a number with the measure word after it.
std::vector<LineBreak> FindLineBreaks(std::u32string_view text, bool chinese);

}  // namespace dusk
