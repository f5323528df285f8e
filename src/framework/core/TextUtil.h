#pragma once

#include <fmt/core.h>

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace dusk::ComUtil {

/// UTF-8 decoding; invalid bytes become U+FFFD.
std::string GetStringByBytes(std::span<const uint8_t> bytes);
inline std::string GetString(std::span<const uint8_t> bytes) { return GetStringByBytes(bytes); }
std::vector<uint8_t> GetBytesByString(std::string_view text);

inline bool isEmpty(std::string_view text) { return text.empty(); }
inline bool Contains(std::string_view text, std::string_view part) { return text.find(part) != text.npos; }
std::string Replace(std::string_view text, std::string_view from, std::string_view to);
/// Lowers the ASCII letters.
std::string ToLower(std::string_view text);

/// The display width: 1 for each ASCII code unit and 2 for any other.
int Length(std::string_view text);
/// Drops characters from the end until `Length` is within `limit`.
std::string InputRevise(std::string_view text, int limit);
bool HasChinese(std::string_view text);
std::string RemoveAllSpaces(std::string_view text);

/// The characters that `RemoverSpecificChar` drops.
inline constexpr std::u32string_view SpecificChar = U" []^-_*×―()$%~!/@#…&￥—+=<>《》|！?？:：•`·、。，；,.;\"‘’“”";
std::string RemoverSpecificChar(std::string_view text);

/// 1234567 as "1,234,567".
std::string numberToThousands(int64_t number);
/// The reverse; 0 for an empty text. Throws `std::invalid_argument` for anything but a whole 32-bit number.
int thousandthToNumber(std::string_view text);

/// Replaces "{0}", "{1}", ... by the values, in order. A placeholder without a value stays.
template <class... Values>
std::string ToFormat(std::string_view text, const Values&... values) {
    std::string result(text);
    [[maybe_unused]] int index = 0;
    ((result = Replace(result, fmt::format("{{{}}}", index++), fmt::format("{}", values))), ...);
    return result;
}

}  // namespace dusk::ComUtil
