#pragma once

#include <limits>
#include <vector>

#include "engine/core/Math.h"
#include "engine/text/Font.h"
#include "engine/text/RichText.h"

namespace dusk {

/// Where each character of a text goes: lines from the top down, each starting at x = 0.
struct TextLayout {
    struct Settings {
        float fontSize = 30;
        /// Lines break to stay within this.
        float maxWidth = std::numeric_limits<float>::infinity();
        /// A factor on the distance between lines.
        float lineSpacing = 1;
        /// Extra room after each character, in ems.
        float letterSpacing = 0;
        /// A factor on every size, also those that tags set.
        float shrink = 1;
    };

    struct Character {
        /// What is drawn, which for a quotation mark in Latin text is its narrow form.
        char32_t shown = 0;
        /// Null for a control character. It belongs to the font.
        const Glyph* glyph = nullptr;
        float x = 0;
        float advance = 0;
        float size = 0;

        /// Its ink about the pen on the baseline, y up; empty when it shows none.
        Rect Ink() const;
    };

    struct Line {
        /// Indices into `characters`.
        std::size_t begin = 0;
        std::size_t end = 0;
        /// Without trailing blanks.
        float width = 0;
        /// Distances down from the top of the text.
        float top = 0;
        float baseline = 0;
        float bottom = 0;
    };

    /// A line's height, in ems of its largest character.
    static constexpr float kLineHeight = 1.25f;

    static TextLayout Make(const RichText& text, Font& font, const Settings& settings);

    /// One for each character of the text.
    std::vector<Character> characters;
    /// At least one.
    std::vector<Line> lines;
    Vec2 size{};
    /// Distances down from the top of the text to its highest and its lowest ink; both 0 when none shows.
    float inkTop = 0;
    float inkBottom = 0;
    /// A word was wider than a line, and had to be cut.
    bool brokeWord = false;
};

}  // namespace dusk
