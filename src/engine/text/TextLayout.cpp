#include "engine/text/TextLayout.h"

#include "engine/text/LineBreaks.h"

namespace dusk {
namespace {

/// In ems below a line's top. It centres both Chinese characters and Latin capitals in the line.
constexpr float kBaseline = 1.0f;
/// A box sized to its text must not wrap it over a rounding error.
constexpr float kWidthTolerance = 0.05f;

bool IsBlank(char32_t character) { return character <= U' ' || character == U'\u3000'; }

bool IsChinese(char32_t character) { return character >= 0x2E80; }

/// A character that counts towards a line's length, unlike punctuation.
bool IsWordCharacter(char32_t character) {
    return (character >= U'0' && character <= U'9') || (character >= U'A' && character <= U'Z') ||
           (character >= U'a' && character <= U'z') || (character >= 0x3400 && character <= 0x9FFF) ||
           (character >= 0xF900 && character <= 0xFAFF) || (character >= 0x20000 && character <= 0x3FFFF);
}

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

/// Where the line that starts at `begin` ends.
std::size_t FindLineEnd(TextLayout& layout, std::span<const LineBreak> breaks, std::size_t begin, float maxWidth) {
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
        if (breaks[i] != LineBreak::Never) lastBreak = i + 1;
    }
    return layout.characters.size();
}

/// Where a line of Chinese that would leave a paragraph's last line holding one character (with any punctuation
/// after it) ends instead: a break earlier, when the two lines that result still fit.
std::size_t SpareWidow(const TextLayout& layout, std::span<const LineBreak> breaks, std::size_t begin, std::size_t end,
                       float maxWidth) {
    const auto& characters = layout.characters;
    if (end >= characters.size() || characters[end - 1].shown == U'\n') return end;
    std::size_t paragraphEnd = end;
    int words = 0;
    float width = 0;
    for (; paragraphEnd < characters.size() && characters[paragraphEnd].shown != U'\n'; ++paragraphEnd) {
        words += IsWordCharacter(characters[paragraphEnd].shown);
        width += characters[paragraphEnd].advance;
    }
    if (words != 1) return end;
    for (std::size_t earlier = end - 1; earlier > begin + 1; --earlier) {
        width += characters[earlier].advance;
        if (width > maxWidth + kWidthTolerance) return end;
        if (breaks[earlier - 1] != LineBreak::Never) return earlier;
    }
    return end;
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

/// The ink of all the lines, which may reach past their boxes or leave air in them.
void FindInk(TextLayout& layout) {
    bool inked = false;
    for (const TextLayout::Line& line : layout.lines) {
        for (std::size_t i = line.begin; i < line.end; ++i) {
            const Rect ink = layout.characters[i].Ink();
            if (ink.IsEmpty()) continue;
            const float top = line.baseline - ink.max.y;
            const float bottom = line.baseline - ink.min.y;
            layout.inkTop = inked ? std::min(layout.inkTop, top) : top;
            layout.inkBottom = inked ? std::max(layout.inkBottom, bottom) : bottom;
            inked = true;
        }
    }
}

}  // namespace

Rect TextLayout::Character::Ink() const {
    // The field reaches past the ink on every side.
    if (!glyph || glyph->width <= 2 * Glyph::kReach || glyph->height <= 2 * Glyph::kReach) return {};
    const float scale = size / Glyph::kEm;
    return {Vec2(glyph->left + Glyph::kReach, glyph->top - glyph->height + Glyph::kReach) * scale,
            Vec2(glyph->left + glyph->width - Glyph::kReach, glyph->top - Glyph::kReach) * scale};
}

TextLayout TextLayout::Make(const RichText& text, Font& font, const Settings& settings) {
    TextLayout layout;
    layout.characters = Measure(text, font, settings);
    const bool chinese = std::ranges::any_of(text.characters, IsChinese);
    const std::vector<LineBreak> breaks = FindLineBreaks(text.characters, chinese);
    std::size_t begin = 0;
    do {
        std::size_t end = FindLineEnd(layout, breaks, begin, settings.maxWidth);
        if (chinese && !layout.brokeWord) end = SpareWidow(layout, breaks, begin, end, settings.maxWidth);
        AddLine(layout, begin, end, settings);
        begin = end;
    } while (begin < layout.characters.size());
    FindInk(layout);
    return layout;
}

}  // namespace dusk
