#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>

#include "engine/text/Glyph.h"

namespace dusk {

class Typeface;
class Font;
using FontPtr = std::shared_ptr<Font>;

/// A store of glyphs. The content build bakes all that the game uses; strangers, such as those of a typed name, are
/// made on first use.
class Font {
public:
    /// Reads what `Bake` wrote; null if the bytes are damaged.
    static FontPtr FromBaked(std::string_view bytes);
    /// The stored form of these characters' glyphs, made on all cores. Those that `earlier` has are taken from it.
    static std::string Bake(std::u32string characters, const Font* earlier = nullptr);

    /// The font that texts draw with. Until one is set, it is an empty store that makes every glyph itself.
    static const FontPtr& Default();
    static void SetDefault(FontPtr font);

    Font();
    ~Font();

    /// A character that the typeface lacks gives an empty box. The glyph lives as long as the font.
    const Glyph& Get(char32_t character);
    bool Has(char32_t character) const { return mGlyphs.contains(character); }

private:
    std::unordered_map<char32_t, Glyph> mGlyphs;
    std::unique_ptr<Typeface> mTypeface;
};

}  // namespace dusk
