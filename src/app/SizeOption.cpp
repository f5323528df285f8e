/*
 * Reads a window size given as one word, splitting it at the first "x" and checking each side
 * against the limits. A bad word ends in a CLI::ValidationError, so the callback runs only with
 * two sides in range.
 */
#include "app/SizeOption.h"

#include <fmt/core.h>
#include <CLI/CLI.hpp>
#include <charconv>
#include <optional>

namespace dusk {
namespace {

/// A number that is all of `text`.
std::optional<int> ReadSide(std::string_view text) {
    int side = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), side);
    // Parsing stops at the first character that is no digit, so without the check of `end` "1080p"
    // would pass as 1080. Empty text is an error already.
    if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return side;
}

}  // namespace

void AddSizeOption(CLI::App& command, std::function<void(int, int)> set, const std::string& description, int least,
                   int most) {
    const auto read = [set = std::move(set), least, most](const std::string& text) {
        const std::size_t cross = text.find('x');
        const std::optional<int> width = ReadSide(std::string_view(text).substr(0, cross));
        // With no "x", `cross + 1` would wrap to 0 and "1920" would be read as both width and
        // height.
        const std::optional<int> height =
            cross == std::string::npos ? std::nullopt : ReadSide(std::string_view(text).substr(cross + 1));
        const auto fits = [least, most](std::optional<int> side) { return side && *side >= least && *side <= most; };
        if (!fits(width) || !fits(height)) {
            throw CLI::ValidationError(
                "--size",
                fmt::format("give the width and height in pixels, from {} to {}, such as 1920x1080", least, most));
        }
        set(*width, *height);
    };
    command.add_option_function<std::string>("--size", read, description)->type_name("WxH");
}

}  // namespace dusk
