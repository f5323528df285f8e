#pragma once

#include <memory>
#include <string_view>

#include "engine/text/Glyph.h"

namespace dusk {

struct AssetFile;
class Typeface;
class Font;
using FontPtr = std::shared_ptr<Font>;

/// A store of glyphs. The packer bakes all that the content uses; strangers, such as those of a typed name, are made
/// on first use.
class Font {
public:
    static constexpr std::string_view kAssetExtension = ".font";
    static FontPtr FromAsset(const AssetFile& file);

    /// The font that texts draw with. Until one is set, it is an empty store that makes every glyph itself.
    static const FontPtr& Default();
    static void SetDefault(FontPtr font);

    explicit Font(Glyphs glyphs = {});
    ~Font();

    /// A character that the typeface lacks gives an empty box. The glyph lives as long as the font.
    const Glyph& Get(char32_t character);
    bool Has(char32_t character) const { return mGlyphs.contains(character); }

private:
    Glyphs mGlyphs;
    std::unique_ptr<Typeface> mTypeface;
};

}  // namespace dusk
