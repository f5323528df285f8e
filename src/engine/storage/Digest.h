#pragma once

#include <string>
#include <string_view>

namespace dusk {

/// Digests as lower-case hexadecimal.
std::string Sha1Hex(std::string_view bytes);
std::string Md5Hex(std::string_view bytes);

std::string ToHex(std::string_view bytes);

}  // namespace dusk
