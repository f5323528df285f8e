/*
 * Cuts a rich text into tags and single characters, drops the curve tags and works out which
 * stretches they enclosed. GetCurvedCharaRange walks the symbols once, building mShownText while a
 * stack of open tags pairs closing tags with their openers. Positions count UTF-16 units of the
 * shown text. mShownText belongs to the latest call, so read it before the next one.
 */
#include "framework/widgets/text/ExtendedRichTextGenerator.h"

#include "engine/core/Log.h"
#include "framework/core/Utf16.h"

#include <utf8cpp/utf8.h>

namespace dusk {

bool RichTextTag::IsARichTextTagBeging(std::string_view text) {
    return text.starts_with(TagOpenningChar) && text.find(TagClosingChar) != text.npos;
}

RichTextTag RichTextTag::ParseNext(std::string_view text) {
    // Needs a '>' in the text: without one, npos + 1 wraps to 0 and the tag comes out empty.
    return {std::string(text.substr(0, text.find(TagClosingChar) + 1))};
}

std::string RichTextTag::TagType() const {
    if (IsClosingTag()) return TagText.substr(2, TagText.size() - 3);
    const std::string inside = TagText.substr(1, TagText.size() - 2);
    // A leading '=' is kept, as the type would otherwise be empty: "<=x>" gives "=x".
    return inside.starts_with('=') ? inside : inside.substr(0, inside.find('='));
}

std::vector<TextSymbol> ExtendedRichTextGenerator::SplitStringIntoSymbols(std::string_view input) {
    // utf8::next throws on malformed bytes, so these are replaced first.
    const std::string valid = utf8::replace_invalid(input);
    std::vector<TextSymbol> symbols;
    for (std::string_view rest = valid; !rest.empty(); rest.remove_prefix(symbols.back().Text().size())) {
        TextSymbol& symbol = symbols.emplace_back();
        if (RichTextTag::IsARichTextTagBeging(rest)) {
            symbol.Tag = RichTextTag::ParseNext(rest);
        } else {
            auto next = rest.begin();
            utf8::next(next, rest.end());
            symbol.Character.assign(rest.begin(), next);
        }
    }
    return symbols;
}

bool ExtendedRichTextGenerator::IsCustomTag(const TextSymbol& symbol) {
    return symbol.IsTag() && symbol.Tag->TagType() == "curve";
}

bool ExtendedRichTextGenerator::IsToolkitTag(const TextSymbol& symbol) {
    const std::string type = symbol.IsTag() ? symbol.Tag->TagType() : "";
    return type == "b" || type == "i" || type == "size" || type == "color";
}

std::vector<int> ExtendedRichTextGenerator::GetCurvedCharaRange(std::string_view input) {
    mShownText.clear();
    int length = 0;
    std::vector<int> ranges;
    std::vector<TextSymbol> open;
    for (TextSymbol& symbol : SplitStringIntoSymbols(input)) {
        const bool isCustom = IsCustomTag(symbol);
        if (!isCustom) {
            mShownText += symbol.Text();
            // Toolkit tags stay in the shown text and count too: "<b>a<curve>bc</curve></b>" shows
            // "<b>abc</b>" and gives {4, 6}.
            length += static_cast<int>(ToUtf16(symbol.Text()).size());
            // Unknown tags leave here with the characters, so they need no closing tag.
            if (!IsToolkitTag(symbol)) continue;
        }
        const RichTextTag& tag = *symbol.Tag;
        if (tag.IsOpenningTag()) {
            symbol.StartIndex = length;
            open.push_back(symbol);
        } else if (open.empty()) {
            Log::Error("Not matched closing Tag[{}]", tag.TagText);
        } else if (const std::string expected = open.back().Tag->TagType(); tag.TagType() != expected) {
            // The open tag stays on the stack, so its own closing tag can still match later.
            Log::Error("not found match for [{},{}] at {}", tag.TagType(), expected, length);
        } else {
            if (isCustom) ranges.insert(ranges.end(), {open.back().StartIndex, length});
            open.pop_back();
        }
    }
    return ranges;
}

}  // namespace dusk
