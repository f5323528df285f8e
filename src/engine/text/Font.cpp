/*
 * Looks glyphs up in a map that starts with the baked ones and grows as `Get` meets strangers,
 * which a typeface opened at the first of them makes.
 */
#include "engine/text/Font.h"

#include "engine/assets/AssetPackage.h"
#include "engine/core/Log.h"
#include "engine/core/Services.h"
#include "engine/platform/SystemFont.h"
#include "engine/text/Typeface.h"

namespace dusk {
namespace {

constexpr char32_t kMissingGlyph = U'□';

struct DefaultFont {
    FontPtr font = std::make_shared<Font>();
};

}  // namespace

Font::Font(Glyphs glyphs) : mGlyphs(std::move(glyphs)) {}
Font::~Font() = default;

FontPtr Font::FromAsset(const AssetFile& file) {
    std::optional<Glyphs> glyphs = ReadBakedGlyphs(file.bytes);
    return glyphs ? std::make_shared<Font>(std::move(*glyphs)) : nullptr;
}

const FontPtr& Font::Default() { return Service<DefaultFont>().font; }

// A null font puts a fresh empty store in place, so that `Default` has one to give.
void Font::SetDefault(FontPtr font) { Service<DefaultFont>().font = font ? std::move(font) : std::make_shared<Font>(); }

const Glyph& Font::Get(char32_t character) {
    if (const auto found = mGlyphs.find(character); found != mGlyphs.end()) return found->second;
    if (!mTypeface) {
        mTypeface = std::make_unique<Typeface>();
        // Logged once per font, since `mTypeface` stays set even when it did not open.
        if (!mTypeface->IsOpen()) Log::Error("The font {} cannot be opened", kSystemFontFile);
    }
    std::optional<Glyph> glyph = mTypeface->MakeGlyph(character);
    // The box goes through `Get` too, so it is kept and copied from then on; if the box itself is
    // lacking, the empty glyph ends the recursion.
    if (!glyph) glyph = character == kMissingGlyph ? Glyph{} : Get(kMissingGlyph);
    return mGlyphs[character] = std::move(*glyph);
}

}  // namespace dusk
