/*
 * Repairs the text first, because `utf8to16` throws on invalid bytes.
 */
#include "framework/core/Utf16.h"

#include <utf8cpp/utf8.h>

namespace dusk {

std::u16string ToUtf16(std::string_view text) { return utf8::utf8to16(utf8::replace_invalid(text)); }

}  // namespace dusk
