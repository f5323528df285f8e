/*
 * Converts between UTF-8 and UTF-32, decoding a broken byte and the continuation bytes after it as
 * one U+FFFD.
 */
#include "engine/text/Utf8.h"

#include <utf8cpp/utf8.h>

#include <algorithm>

namespace dusk {
namespace {

constexpr char32_t kReplacement = 0xFFFD;

}  // namespace

std::u32string DecodeUtf8(std::string_view text) {
    std::u32string decoded;
    while (!text.empty()) {
        const auto broken = utf8::find_invalid(text.begin(), text.end());
        utf8::unchecked::utf8to32(text.begin(), broken, std::back_inserter(decoded));
        if (broken == text.end()) break;
        decoded += kReplacement;
        const auto isContinuation = [](char byte) { return (byte & 0xC0) == 0x80; };
        // Going on from broken + 1 makes sure that the loop advances. The bytes 41 E4 B8 42 become
        // A, U+FFFD and B.
        text = {std::find_if_not(broken + 1, text.end(), isContinuation), text.end()};
    }
    return decoded;
}

std::string EncodeUtf8(std::u32string_view text) {
    std::string encoded;
    utf8::unchecked::utf32to8(text.begin(), text.end(), std::back_inserter(encoded));
    return encoded;
}

}  // namespace dusk
