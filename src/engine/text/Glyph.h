#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>

namespace dusk {

/// One character as a distance field: 128 on its edge, more inside. Lengths are in texels.
struct Glyph {
    /// Texels to the em.
    static constexpr int kEm = 56;
    /// How far the field reaches to either side of the edge, which also bounds an outline.
    static constexpr int kReach = 8;

    float advance = 0;
    /// The field's upper left corner, from the pen on the baseline.
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;
    /// Top row first.
    std::string field;
};

using Glyphs = std::unordered_map<char32_t, Glyph>;

/// A baked font is any number of these, one after another.
std::string BakeGlyph(char32_t character, const Glyph& glyph);
/// None if the bytes are damaged.
std::optional<Glyphs> ReadBakedGlyphs(std::string_view bytes);

}  // namespace dusk
