#include "engine/render/Bitmap.h"

#include <SDL_image.h>
#include <webp/decode.h>

#include <climits>
#include <memory>

namespace dusk {
namespace {

constexpr int kLargestSide = 8192;

using Surface = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;

// Straight into the bitmap: through a surface, an opaque picture would be decoded to three bytes a pixel, converted to
// four and copied, which takes half as long again as decoding it.
std::optional<Bitmap> DecodeWebP(std::string_view bytes) {
    const auto* data = reinterpret_cast<const std::uint8_t*>(bytes.data());
    int width = 0, height = 0;
    if (WebPGetInfo(data, bytes.size(), &width, &height) == 0 || width > kLargestSide || height > kLargestSide) {
        return std::nullopt;
    }
    Bitmap bitmap{width, height, std::vector<std::uint8_t>(std::size_t{4} * width * height)};
    if (WebPDecodeRGBAInto(data, bytes.size(), bitmap.pixels.data(), bitmap.pixels.size(), width * 4) == nullptr) {
        return std::nullopt;
    }
    return bitmap;
}

// Pictures also arrive in mail, so only these decoders, and WebP's, are ever handed the bytes.
SDL_Surface* Load(SDL_RWops* stream) {
    if (IMG_isPNG(stream)) return IMG_LoadPNG_RW(stream);
    if (IMG_isJPG(stream)) return IMG_LoadJPG_RW(stream);
    return nullptr;
}

}  // namespace

Bitmap Bitmap::Filled(int width, int height, Color color) {
    Bitmap bitmap{width, height, {}};
    for (int i = 0; i < width * height; ++i) {
        for (float channel : {color.r, color.g, color.b, color.a}) {
            bitmap.pixels.push_back(static_cast<std::uint8_t>(std::lround(std::clamp(channel, 0.0f, 1.0f) * 255)));
        }
    }
    return bitmap;
}

std::optional<Bitmap> Bitmap::Decode(std::string_view bytes) {
    if (bytes.empty() || bytes.size() > INT_MAX) return std::nullopt;
    if (WebPGetInfo(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size(), nullptr, nullptr) != 0) {
        return DecodeWebP(bytes);
    }
    const std::unique_ptr<SDL_RWops, decltype(&SDL_RWclose)> stream(
        SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size())), SDL_RWclose);
    Surface surface(stream ? Load(stream.get()) : nullptr, SDL_FreeSurface);
    if (!surface || surface->w > kLargestSide || surface->h > kLargestSide) return std::nullopt;
    if (surface->format->format != SDL_PIXELFORMAT_RGBA32) {
        surface.reset(SDL_ConvertSurfaceFormat(surface.get(), SDL_PIXELFORMAT_RGBA32, 0));
        if (!surface) return std::nullopt;
    }
    // Rows of four-byte pixels have no padding.
    const auto* first = static_cast<const std::uint8_t*>(surface->pixels);
    return Bitmap{surface->w, surface->h, {first, first + std::ptrdiff_t{surface->pitch} * surface->h}};
}

Color Bitmap::At(int x, int y) const {
    const std::uint8_t* pixel = &pixels.at((static_cast<std::size_t>(y) * width + x) * 4);
    const auto channel = [pixel](int i) { return static_cast<float>(pixel[i]) / 255; };
    return {channel(0), channel(1), channel(2), channel(3)};
}

bool Bitmap::IsOpaque() const {
    for (std::size_t i = 3; i < pixels.size(); i += 4) {
        if (pixels[i] != 255) return false;
    }
    return true;
}

bool Bitmap::SavePng(const std::filesystem::path& file) const {
    const Surface surface(SDL_CreateRGBSurfaceWithFormatFrom(const_cast<std::uint8_t*>(pixels.data()), width, height,
                                                             32, width * 4, SDL_PIXELFORMAT_RGBA32),
                          SDL_FreeSurface);
    return surface && IMG_SavePNG(surface.get(), file.c_str()) == 0;
}

}  // namespace dusk
