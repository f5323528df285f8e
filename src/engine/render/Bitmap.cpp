#include "engine/render/Bitmap.h"

#include <SDL_image.h>
#include <libdeflate.h>
#include <webp/decode.h>

#include <climits>
#include <fstream>
#include <memory>

namespace dusk {
namespace {

constexpr int kLargestSide = 8192;
/// Pictures are looked at, not shipped: the fastest level keeps them lossless in a tenth of the time of the usual one.
constexpr int kPngLevel = 1;
/// Each row goes as its difference from the row above, which is as small as the usual adaptive choice at this level.
constexpr std::uint8_t kPngFilterUp = 2;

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

void PutBigEndian(std::string& out, std::uint32_t value) {
    for (int shift = 24; shift >= 0; shift -= 8) out.push_back(static_cast<char>(value >> shift));
}

void PutChunk(std::string& out, std::string_view type, std::string_view data) {
    PutBigEndian(out, static_cast<std::uint32_t>(data.size()));
    const std::size_t start = out.size();
    out.append(type).append(data);
    PutBigEndian(out, libdeflate_crc32(0, out.data() + start, out.size() - start));
}

/// The rows, each after its filter type, as a PNG's image data holds them before compression.
std::vector<std::uint8_t> FilterRows(const Bitmap& bitmap) {
    const std::size_t row = static_cast<std::size_t>(bitmap.width) * 4;
    std::vector<std::uint8_t> rows(bitmap.height * (row + 1));
    for (std::size_t y = 0; y < static_cast<std::size_t>(bitmap.height); ++y) {
        std::uint8_t* out = &rows[y * (row + 1)];
        const std::uint8_t* now = &bitmap.pixels[y * row];
        *out++ = kPngFilterUp;
        if (y == 0) {
            std::copy_n(now, row, out);
            continue;
        }
        const std::uint8_t* above = now - row;
        for (std::size_t i = 0; i < row; ++i) out[i] = static_cast<std::uint8_t>(now[i] - above[i]);
    }
    return rows;
}

std::optional<std::string> EncodePng(const Bitmap& bitmap) {
    const std::vector<std::uint8_t> rows = FilterRows(bitmap);
    const std::unique_ptr<libdeflate_compressor, decltype(&libdeflate_free_compressor)> compressor(
        libdeflate_alloc_compressor(kPngLevel), libdeflate_free_compressor);
    if (!compressor) return std::nullopt;
    std::string packed(libdeflate_zlib_compress_bound(compressor.get(), rows.size()), '\0');
    packed.resize(libdeflate_zlib_compress(compressor.get(), rows.data(), rows.size(), packed.data(), packed.size()));
    if (packed.empty()) return std::nullopt;

    std::string header;
    PutBigEndian(header, static_cast<std::uint32_t>(bitmap.width));
    PutBigEndian(header, static_cast<std::uint32_t>(bitmap.height));
    // Eight bits a channel, RGBA, deflate, a filter type before each row, no interlacing.
    header.append({8, 6, 0, 0, 0});
    std::string png = "\x89PNG\r\n\x1a\n";
    PutChunk(png, "IHDR", header);
    PutChunk(png, "IDAT", packed);
    PutChunk(png, "IEND", {});
    return png;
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
    if (width <= 0 || height <= 0 || pixels.size() != static_cast<std::size_t>(width) * height * 4) return false;
    const std::optional<std::string> png = EncodePng(*this);
    if (!png) return false;
    std::ofstream stream(file, std::ios::binary | std::ios::trunc);
    stream.write(png->data(), static_cast<std::streamsize>(png->size()));
    stream.close();
    return static_cast<bool>(stream);
}

}  // namespace dusk
