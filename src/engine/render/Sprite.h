#pragma once

#include "engine/render/Texture.h"

namespace dusk {

/// The edges of a sprite that slicing does not stretch, in pixels.
struct Border {
    float left = 0;
    float bottom = 0;
    float right = 0;
    float top = 0;
};

struct Sprite;
using SpritePtr = std::shared_ptr<Sprite>;

/// A named part of a texture.
struct Sprite {
    /// The whole texture, pivoted at its centre; null for no texture.
    static SpritePtr FromTexture(TexturePtr texture);
    /// The texels from (`left`, `top`), counted from the texture's upper left corner as atlases do.
    static SpritePtr FromTexels(TexturePtr texture, int left, int top, int width, int height);

    std::string name;
    TexturePtr texture;
    Vec2 uvMin{0, 0};
    Vec2 uvMax{1, 1};
    /// The natural size in pixels, which may differ from the number of texels.
    Vec2 size{0, 0};
    /// From (0, 0) at the lower left to (1, 1).
    Vec2 pivot{0.5f, 0.5f};
    Border border;
};

}  // namespace dusk
