#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "engine/render/Material.h"

namespace dusk {

/// Frames are in clip space, where this is the whole screen.
inline constexpr Rect kWholeScreen{{-1, -1}, {1, 1}};

/// One picture of the screen, sorted and batched. It refers to no node, so it can be rasterised later or never.
struct Frame {
    struct Vertex {
        Vec2 position;
        Vec2 uv;
        /// Premultiplied; an alpha of 0 adds light.
        Color color;
        /// Weight and softness of a letter's edge.
        Vec2 edge;
    };

    /// One draw call.
    struct Batch {
        /// Null draws white.
        TexturePtr texture;
        /// Absent for plain tinted drawing.
        std::optional<Material> material;
        Rect scissor = kWholeScreen;
        bool opaque = false;
        /// Some of it is drawn so small that it needs mipmaps, which a software rasteriser reads more slowly.
        bool shrunk = false;
        /// A full-screen pass: its texture is what has been drawn so far.
        bool readsScreen = false;
        std::uint32_t firstIndex = 0;
        std::uint32_t indexCount = 0;
    };

    Color background{0, 0, 0, 1};
    std::vector<Vertex> vertices;
    std::vector<std::uint32_t> indices;
    std::vector<Batch> batches;
};

}  // namespace dusk
