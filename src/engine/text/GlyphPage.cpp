/*
 * Packs glyph fields into one square of pixels in memory and sends the device only the rows that
 * changed. `Add` copies a glyph onto the current shelf and widens the stale span, and the
 * texture's refresh callback uploads that span and empties it. The callback shares ownership of
 * the pixels with the page.
 */
#include "engine/text/GlyphPage.h"

#include "engine/core/Services.h"
#include "engine/render/Device.h"

namespace dusk {
namespace {

constexpr int kSide = 2048;
constexpr int kSolidSide = 4;

}  // namespace

struct GlyphPage::Pixels {
    std::uint8_t* Row(int y) { return &bytes[static_cast<std::size_t>(y) * kSide]; }

    std::vector<std::uint8_t> bytes = std::vector<std::uint8_t>(std::size_t{kSide} * kSide);
    /// The rows that the device has not seen yet.
    int staleFrom = 0;
    int staleTo = kSide;
};

GlyphPage& GlyphPage::Current() { return Service<GlyphPage>(); }

void GlyphPage::TurnOver() { Current() = GlyphPage(); }

// The first shelf begins beside the solid square, so both start values include it and a texel of
// gap.
GlyphPage::GlyphPage() : mPixels(std::make_shared<Pixels>()), mShelfX(kSolidSide + 1), mShelfHeight(kSolidSide + 1) {
    for (int y = 0; y < kSolidSide; ++y) std::fill_n(mPixels->Row(y), kSolidSide, 255);

    mTexture = std::make_shared<Texture>("glyphs", kSide, kSide, false, [](Device& device) {
        return device.CreateImage(kSide, kSide, GpuImage::Format::SingleChannel);
    });
    // Holds the pixels and not `this`, since `TurnOver` replaces the page while its texture may
    // live on.
    mTexture->refresh = [pixels = mPixels](GpuImage& image) {
        if (pixels->staleFrom >= pixels->staleTo) return;
        image.WriteRows(pixels->staleFrom, pixels->staleTo - pixels->staleFrom, pixels->Row(pixels->staleFrom));
        // An inverted span means nothing is stale, and the next `min` and `max` take a new glyph's
        // rows unchanged.
        pixels->staleFrom = kSide;
        pixels->staleTo = 0;
    };
}

Vec2 GlyphPage::SolidUv() { return Vec2(kSolidSide / 2.0f / kSide); }

std::optional<GlyphPage::Place> GlyphPage::Add(char32_t character, const Glyph& glyph) {
    if (const auto found = mPlaces.find(character); found != mPlaces.end()) return found->second;

    if (mShelfX + glyph.width > kSide) {
        mShelfX = 0;
        mShelfY += std::exchange(mShelfHeight, 0);
    }
    if (glyph.width > kSide || mShelfY + glyph.height > kSide) return std::nullopt;

    const int top = mShelfY + glyph.height;
    for (int y = 0; y < glyph.height; ++y) {
        // Fields run top row first but the page runs bottom up: with the shelf at 10 and a height
        // of 3, field row 0 lands on page row 12.
        std::copy_n(&glyph.field[static_cast<std::size_t>(y) * glyph.width], glyph.width,
                    mPixels->Row(top - 1 - y) + mShelfX);
    }
    mPixels->staleFrom = std::min(mPixels->staleFrom, mShelfY);
    mPixels->staleTo = std::max(mPixels->staleTo, top);

    const Place place{Vec2(mShelfX, mShelfY) / float{kSide}, Vec2(mShelfX + glyph.width, top) / float{kSide}};
    // The spare texel keeps filtering from blending neighbours.
    mShelfX += glyph.width + 1;
    mShelfHeight = std::max(mShelfHeight, glyph.height + 1);
    return mPlaces[character] = place;
}

}  // namespace dusk
