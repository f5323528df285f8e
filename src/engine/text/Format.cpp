/*
 * Walks a pattern from left to right, copying plain characters and replacing slots. `FormatList`
 * cuts out what stands between the braces, `Fill` picks the argument by its index, and `Write`
 * turns it into text by its style. A slot that fails on the way comes back as an empty optional.
 */
#include "engine/text/Format.h"

#include <fmt/core.h>

#include <charconv>
#include <optional>

namespace dusk {
namespace {

/// One or two digits and nothing else.
std::optional<unsigned> ParseCount(std::string_view text) {
    unsigned count = 0;
    const auto [end, error] = std::from_chars(text.begin(), text.end(), count);
    // Two digits keep a width or precision from content at 99 or less; a sign or an empty text
    // fails in `from_chars`.
    if (text.size() > 2 || error != std::errc{} || end != text.end()) return std::nullopt;
    return count;
}

template <class T>
std::string Write(T value, std::string_view style) {
    const std::optional<unsigned> digits = style.empty() ? std::nullopt : ParseCount(style.substr(1));
    if constexpr (std::is_integral_v<T>) {
        // The width counts the minus sign, so -5 with `D2` gets width 3 and gives "-05".
        if (digits && style[0] == 'D') return fmt::format("{:0{}}", value, *digits + (value < 0 ? 1 : 0));
    }
    if constexpr (std::is_arithmetic_v<T>) {
        if (digits && style[0] == 'F') return fmt::format("{:.{}f}", static_cast<double>(value), *digits);
    }
    // A style that does not fit the value, such as `D2` on a text, is ignored.
    return fmt::format("{}", value);
}

/// `slot` is what stands between the braces.
std::optional<std::string> Fill(std::string_view slot, std::span<const FormatArgument> arguments) {
    const std::size_t colon = slot.find(':');
    const std::optional<unsigned> index = ParseCount(slot.substr(0, colon));
    if (!index || *index >= arguments.size()) return std::nullopt;
    const std::string_view style = colon == std::string_view::npos ? "" : slot.substr(colon + 1);
    return std::visit([style](auto value) { return Write(value, style); }, arguments[*index].value);
}

}  // namespace

std::string FormatList(std::string_view pattern, std::span<const FormatArgument> arguments) {
    std::string result;
    while (!pattern.empty()) {
        std::size_t used = pattern.starts_with("{{") || pattern.starts_with("}}") ? 2 : 1;
        std::optional<std::string> filled;
        if (used == 1 && pattern[0] == '{') {
            const std::size_t close = pattern.find('}');
            if (close != std::string_view::npos) filled = Fill(pattern.substr(1, close - 1), arguments);
            if (filled) used = close + 1;
        }
        // An unfilled slot gives up just its `{` here, and the rest follows as plain characters.
        result += filled ? std::string_view(*filled) : pattern.substr(0, 1);
        pattern.remove_prefix(used);
    }
    return result;
}

}  // namespace dusk
