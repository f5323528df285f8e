#include "engine/text/LineBreaks.h"

#include <linebreak.h>
#include <linebreakdef.h>

#include <algorithm>

namespace dusk {
namespace {

struct Range {
    char32_t first = 0;
    char32_t last = 0;
};

/// The library's own table holds classes that its pair table stops short of and that it does not resolve into
/// others (regional indicators, in version 1.1). It asserts on them, which aborts the game.
std::vector<Range> FindUntakenRanges() {
    std::vector<Range> ranges;
    for (const LineBreakProperties* entry = lb_prop_default; entry->prop != LBP_Undefined; ++entry) {
        if (entry->prop > LBP_JT && entry->prop < LBP_AI) ranges.push_back({entry->start, entry->end});
    }
    return ranges;
}

/// A plain letter. Stood in for a run of regional indicators, it keeps the run whole, as a flag must be.
constexpr char32_t kStandIn = U'A';

bool IsDigit(char32_t character) { return character >= U'0' && character <= U'9'; }

bool IsIdeograph(char32_t character) { return character >= 0x3400 && character <= 0x9FFF; }

/// What the library is given for a character: the character itself, unless the library cannot take it.
char32_t BreakableForm(char32_t character) {
    // The library takes this one for the end of the text.
    if (character == EOS) return kStandIn;
    static const std::vector<Range> kUntaken = FindUntakenRanges();
    const auto after = std::ranges::upper_bound(kUntaken, character, {}, &Range::first);
    return after != kUntaken.begin() && character <= std::prev(after)->last ? kStandIn : character;
}

}  // namespace

std::vector<LineBreak> FindLineBreaks(std::u32string_view text, bool chinese) {
    std::u32string taken(text.size(), U'\0');
    std::ranges::transform(text, taken.begin(), BreakableForm);
    std::vector<char> breaks(text.size());
    set_linebreaks_utf32(reinterpret_cast<const utf32_t*>(taken.data()), taken.size(), chinese ? "zh" : "en",
                         breaks.data());
    std::vector<LineBreak> result(text.size());
    std::ranges::transform(breaks, result.begin(), [](char value) {
        return value == LINEBREAK_MUSTBREAK    ? LineBreak::Must
               : value == LINEBREAK_ALLOWBREAK ? LineBreak::Allow
                                               : LineBreak::Never;
    });
    // In Chinese a number keeps the measure word after it: "3层", not "3" and "层".
    for (std::size_t i = 0; chinese && i + 1 < text.size(); ++i) {
        if (IsDigit(text[i]) && IsIdeograph(text[i + 1]) && result[i] == LineBreak::Allow) result[i] = LineBreak::Never;
    }
    return result;
}

}  // namespace dusk
