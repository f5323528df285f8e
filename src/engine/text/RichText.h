#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Math.h"

namespace dusk {

struct TextOutline {
    Color color{0, 0, 0, 1};
    /// In ems; 0 is none.
    float width = 0;
};

/// The outline preset of a `<material>` tag, by the last word of its name: BlackOutline, GreyOutline or
/// CinerousOutline.
std::optional<TextOutline> FindOutlinePreset(std::string_view name);

/// How tags make a stretch of characters differ from the rest of their text.
struct TextStyle {
    std::optional<Color> color;
    /// In pixels; 0 keeps the text's own size.
    float size = 0;
    float scale = 1;
    bool bold = false;
    bool italic = false;
    bool underline = false;
    bool strike = false;
    std::optional<Color> strikeColor;
    std::optional<TextOutline> outline;
    /// An index into `RichText::links`, or -1.
    int link = -1;
};

/// A text with its tags turned into styles.
///
/// The tags: `<color=#RRGGBB>` (or AA, or a name), `<size=40>` (or 80%), `<b>`, `<i>`, `<u>`, `<s>` or
/// `<s color=#RRGGBB>`, `<material="preset">` closed by `</material>` or `</font>`, `<link="id">` and `<br>`.
/// An unclosed tag lasts to the end, a stray closing tag is dropped, and anything else in angle brackets is text.
struct RichText {
    struct Link {
        std::string id;
        std::string text;
    };

    static RichText Parse(std::string_view source);
    /// Treats tags as text.
    static RichText Plain(std::string_view source);

    const TextStyle& StyleAt(std::size_t character) const { return styles[styleOf[character]]; }

    std::u32string characters;
    /// For each character, an index into `styles`.
    std::vector<int> styleOf;
    std::vector<TextStyle> styles;
    std::vector<Link> links;
};

/// The text as the player reads it, without its tags.
std::string StripTags(std::string_view source);

}  // namespace dusk
