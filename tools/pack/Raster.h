#pragma once

#include <array>
#include <cstdint>

#include "pack/Sources.h"

namespace dusk::pack {

/// Texels as 0xAARRGGBB with straight alpha, top row first.
struct Raster {
    Raster() = default;
    Raster(int width, int height) : width(width), height(height), texels(static_cast<std::size_t>(width) * height) {}

    std::uint32_t& At(int x, int y) { return texels[(static_cast<std::size_t>(y) * width) + x]; }
    std::uint32_t At(int x, int y) const { return texels[(static_cast<std::size_t>(y) * width) + x]; }

    int width = 0;
    int height = 0;
    std::vector<std::uint32_t> texels;
};

/// What the root element of an SVG source says, in its own pixels (y down).
struct PictureInfo {
    explicit PictureInfo(const Source& svg);

    std::array<float, 2> size{};
    std::array<float, 2> pivot{};
    /// Left, top, right, bottom.
    std::array<float, 4> border{};
    int texelWidth = 0;
    int texelHeight = 0;
};

Raster Rasterise(const Source& svg, const PictureInfo& info);

enum class Fidelity { Exact, Close };
std::string EncodeWebp(const Raster& raster, Fidelity fidelity);
Raster DecodeWebp(const std::string& bytes);

}  // namespace dusk::pack
