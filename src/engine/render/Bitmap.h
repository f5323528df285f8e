#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string_view>
#include <vector>

#include "engine/core/Math.h"

namespace dusk {

/// A picture in memory: RGBA bytes with straight alpha, top row first.
struct Bitmap {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> pixels;

    static Bitmap Filled(int width, int height, Color color);
    /// Decodes PNG, JPEG or WebP. None if the bytes are not such a picture, or it is unreasonably large.
    static std::optional<Bitmap> Decode(std::string_view bytes);

    Color At(int x, int y) const;
    bool IsOpaque() const;
    bool SavePng(const std::filesystem::path& file) const;
};

}  // namespace dusk
