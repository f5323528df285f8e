#pragma once

#include <string>
#include <string_view>

namespace dusk {

/// Texts are UTF-8 everywhere, but hashes and widths count UTF-16 code units. Invalid bytes become U+FFFD.
std::u16string ToUtf16(std::string_view text);

}  // namespace dusk
