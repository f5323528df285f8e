#pragma once

#include <memory>
#include <optional>
#include <unordered_map>

#include "engine/render/Texture.h"
#include "engine/text/Glyph.h"

namespace dusk {

/// A texture that glyphs are copied into as texts first show them, so that all text draws in one batch.
/// When it is full a fresh page takes over, and the old one lasts only as long as the texts that are on it.
class GlyphPage {
public:
    struct Place {
        Vec2 uvMin;
        Vec2 uvMax;
    };

    static GlyphPage& Current();
    static void TurnOver();

    GlyphPage();

    /// None when there is no room left.
    std::optional<Place> Add(char32_t character, const Glyph& glyph);
    /// A point deep inside a shape, for drawing strokes and underlines.
    static Vec2 SolidUv();
    const TexturePtr& GetTexture() const { return mTexture; }

private:
    struct Pixels;

    std::shared_ptr<Pixels> mPixels;
    TexturePtr mTexture;
    std::unordered_map<char32_t, Place> mPlaces;
    /// Glyphs are put side by side on shelves, from the bottom up.
    int mShelfX = 0;
    int mShelfY = 0;
    int mShelfHeight = 0;
};

}  // namespace dusk
