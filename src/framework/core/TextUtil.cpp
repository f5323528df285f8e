#include "framework/core/TextUtil.h"

#include "framework/core/Utf16.h"

#include <fmt/format.h>
#include <utf8cpp/utf8.h>

#include <algorithm>
#include <charconv>
#include <stdexcept>

namespace dusk::ComUtil {
namespace {

std::u32string Characters(std::string_view text) { return utf8::utf8to32(utf8::replace_invalid(text)); }

}  // namespace

std::string GetStringByBytes(std::span<const uint8_t> bytes) {
    return utf8::replace_invalid(std::string(bytes.begin(), bytes.end()));
}

std::vector<uint8_t> GetBytesByString(std::string_view text) { return {text.begin(), text.end()}; }

std::string Replace(std::string_view text, std::string_view from, std::string_view to) {
    std::string result;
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
    for (char16_t unit : ToUtf16(text)) width += unit < 128 ? 1 : 2;
    return width;
}

std::string InputRevise(std::string_view text, int limit) {
    std::string kept;
    for (char32_t character : Characters(text)) {
        std::string encoded;
        utf8::append(character, encoded);
        limit -= Length(encoded);
        if (limit < 0) break;
        kept += encoded;
    }
    return kept;
}

bool HasChinese(std::string_view text) {
    return std::ranges::any_of(ToUtf16(text), [](char16_t unit) { return unit >= 0x4E00 && unit <= 0x9FA5; });
}

std::string RemoveAllSpaces(std::string_view text) { return Replace(text, " ", ""); }

std::string RemoverSpecificChar(std::string_view text) {
    std::u32string characters = Characters(text);
    std::erase_if(characters, [](char32_t c) { return SpecificChar.find(c) != SpecificChar.npos; });
    return utf8::utf32to8(characters);
}

std::string numberToThousands(int64_t number) {
    std::string text = std::to_string(number);
    const int firstDigit = number < 0 ? 1 : 0;
    for (int at = static_cast<int>(text.size()) - 3; at > firstDigit; at -= 3) text.insert(at, ",");
    return text;
}

int thousandthToNumber(std::string_view text) {
    if (text.empty()) return 0;
    const std::string digits = Replace(text.substr(text.starts_with('+') ? 1 : 0), ",", "");
    int number = 0;
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), number);
    const std::string_view fraction(end);
    const bool isWhole =
        fraction.empty() || (fraction[0] == '.' && fraction.find_first_not_of('0', 1) == fraction.npos);
    if (error != std::errc() || !isWhole) throw std::invalid_argument(fmt::format("Not a whole number: {}", text));
    return number;
}

}  // namespace dusk::ComUtil
