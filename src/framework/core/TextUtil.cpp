/*
 * Converts, measures and filters UTF-8 text and formats whole numbers. Functions that judge
 * characters first decode to code points or UTF-16 units, while `Replace` and `ToLower` work on
 * bytes. That suffices for ASCII, whose bytes do not occur inside a multi-byte UTF-8 sequence.
 */
#include "framework/core/TextUtil.h"

#include "engine/text/Utf8.h"
#include "framework/core/Utf16.h"

#include <fmt/format.h>

#include <algorithm>
#include <charconv>
#include <stdexcept>

namespace dusk::ComUtil {

std::string GetStringByBytes(std::span<const uint8_t> bytes) {
    // Decoding and encoding again is what replaces the invalid bytes.
    return EncodeUtf8(DecodeUtf8(std::string(bytes.begin(), bytes.end())));
}

std::vector<uint8_t> GetBytesByString(std::string_view text) { return {text.begin(), text.end()}; }

std::string Replace(std::string_view text, std::string_view from, std::string_view to) {
    std::string result;
    // `text` shrinks past each match, so inserted text is not searched again: "a" to "aa" turns
    // "aba" into "aabaa". An empty `from` would match forever without advancing.
    for (size_t at = 0; !from.empty() && (at = text.find(from)) != text.npos; text.remove_prefix(at + from.size()))
        result.append(text.substr(0, at)).append(to);
    return result.append(text);
}

std::string ToLower(std::string_view text) {
    std::string lower(text);
    for (char& c : lower)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    return lower;
}

int Length(std::string_view text) {
    int width = 0;
    // A character outside the basic plane takes two UTF-16 units and so counts 4.
    for (char16_t unit : ToUtf16(text)) width += unit < 128 ? 1 : 2;
    return width;
}

std::string InputRevise(std::string_view text, int limit) {
    std::string kept;
    for (char32_t character : DecodeUtf8(text)) {
        const std::string encoded = EncodeUtf8({&character, 1});
        limit -= Length(encoded);
        // Stops at the first character that does not fit, even if a narrower one follows. With a
        // limit of 3, "a中b" keeps "a中".
        if (limit < 0) break;
        kept += encoded;
    }
    return kept;
}

bool HasChinese(std::string_view text) {
    // Chinese punctuation and the ideographs of the extension blocks lie outside this range and do
    // not count.
    return std::ranges::any_of(ToUtf16(text), [](char16_t unit) { return unit >= 0x4E00 && unit <= 0x9FA5; });
}

std::string RemoveAllSpaces(std::string_view text) { return Replace(text, " ", ""); }

std::string RemoverSpecificChar(std::string_view text) {
    std::u32string characters = DecodeUtf8(text);
    std::erase_if(characters, [](char32_t c) { return SpecificChar.find(c) != SpecificChar.npos; });
    return EncodeUtf8(characters);
}

std::string numberToThousands(int64_t number) {
    std::string text = std::to_string(number);
    const int firstDigit = number < 0 ? 1 : 0;
    // For -123456 a comma goes in at 4. The loop then stops at 1, which would put a comma right
    // after the sign.
    for (int at = static_cast<int>(text.size()) - 3; at > firstDigit; at -= 3) text.insert(at, ",");
    return text;
}

int thousandthToNumber(std::string_view text) {
    if (text.empty()) return 0;
    // `std::from_chars` does not accept a leading plus, so one is removed first.
    const std::string digits = Replace(text.substr(text.starts_with('+') ? 1 : 0), ",", "");
    int number = 0;
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), number);
    const std::string_view fraction(end);
    // "1.00" and "1." pass as 1, while "1.50" and "12a" throw.
    const bool isWhole =
        fraction.empty() || (fraction[0] == '.' && fraction.find_first_not_of('0', 1) == fraction.npos);
    if (error != std::errc() || !isWhole) throw std::invalid_argument(fmt::format("Not a whole number: {}", text));
    return number;
}

}  // namespace dusk::ComUtil
