#include "engine/text/TextLayout.h"

#include <linebreak.h>

namespace dusk {
namespace {

/// In ems below a line's top. It centres both Chinese characters and Latin capitals in the line.
constexpr float kBaseline = 1.0f;
/// A box sized to its text must not wrap it over a rounding error.
constexpr float kWidthTolerance = 0.05f;

bool IsBlank(char32_t character) { return character <= U' ' || character == U'\u3000'; }

bool IsChinese(char32_t character) { return character >= 0x2E80; }

/// The typeface's quotation marks are a whole em wide, which suits only Chinese.
char32_t Narrow(char32_t character) {
    if (character == U'‘' || character == U'’') return U'\'';
    if (character == U'“' || character == U'”') return U'"';
    return character;
}

std::vector<TextLayout::Character> Measure(const RichText& text, Font& font, const TextLayout::Settings& settings) {
    const bool chinese = std::ranges::any_of(text.characters, IsChinese);
    std::vector<TextLayout::Character> characters(text.characters.size());
    for (std::size_t i = 0; i < characters.size(); ++i) {
        TextLayout::Character& character = characters[i];
        const TextStyle& style = text.StyleAt(i);
        character.shown = chinese ? text.characters[i] : Narrow(text.characters[i]);
        if (character.shown == U'\t') character.shown = U' ';
        character.size = (style.size > 0 ? style.size : settings.fontSize) * style.scale * settings.shrink;
        if (character.shown < U' ' || character.shown == U'\u200B') continue;
        character.glyph = &font.Get(character.shown);
        character.advance = (character.glyph->advance / Glyph::kEm + settings.letterSpacing) * character.size;
    }
    return characters;
}

/// For each character, whether a line may end after it.
std::vector<char> FindBreaks(std::u32string text) {
    // The library takes U+FFFF for the end of the text, and aborts.
    std::ranges::replace(text, U'\uFFFF', U'\uFFFD');
    std::vector<char> breaks(text.size());
    const char* language = std::ranges::any_of(text, IsChinese) ? "zh" : "en";
    set_linebreaks_utf32(reinterpret_cast<const utf32_t*>(text.data()), text.size(), language, breaks.data());
    return breaks;
}

/// Where the line that starts at `begin` ends.
std::size_t FindLineEnd(TextLayout& layout, std::span<const char> breaks, std::size_t begin, float maxWidth) {
    std::size_t lastBreak = begin;
    float width = 0;
    for (std::size_t i = begin; i < layout.characters.size(); ++i) {
        const TextLayout::Character& character = layout.characters[i];
        if (character.shown == U'\n') return i + 1;
        width += character.advance;
        if (width > maxWidth + kWidthTolerance && i > begin && !IsBlank(character.shown)) {
            if (lastBreak > begin) return lastBreak;
            layout.brokeWord = true;
            return i;
        }
        if (breaks[i] == LINEBREAK_ALLOWBREAK || breaks[i] == LINEBREAK_MUSTBREAK) lastBreak = i + 1;
    }
    return layout.characters.size();
}

void AddLine(TextLayout& layout, std::size_t begin, std::size_t end, const TextLayout::Settings& settings) {
    TextLayout::Line line{begin, end};
    float size = begin == end ? settings.fontSize * settings.shrink : 0;
    float pen = 0;
    for (TextLayout::Character& character : std::span(layout.characters).subspan(begin, end - begin)) {
        character.x = pen;
        pen += character.advance;
        size = std::max(size, character.size);
        if (!IsBlank(character.shown)) line.width = pen;
    }
    if (!layout.lines.empty()) {
        const TextLayout::Line& above = layout.lines.back();
        line.top = above.top + (above.bottom - above.top) * settings.lineSpacing;
    }
    line.baseline = line.top + size * kBaseline;
    line.bottom = line.top + size * TextLayout::kLineHeight;
    layout.size = {std::max(layout.size.x, line.width), line.bottom};
    layout.lines.push_back(line);
}

}  // namespace

TextLayout TextLayout::Make(const RichText& text, Font& font, const Settings& settings) {
    TextLayout layout;
    layout.characters = Measure(text, font, settings);
    const std::vector<char> breaks = FindBreaks(text.characters);
    std::size_t begin = 0;
    do {
        const std::size_t end = FindLineEnd(layout, breaks, begin, settings.maxWidth);
        AddLine(layout, begin, end, settings);
        begin = end;
    } while (begin < layout.characters.size());
    return layout;
}

}  // namespace dusk
