/*
 * Turns a sprite and a target rectangle into textured quads appended to a mesh. Sliced and tiled
 * sprites share one path: each axis is cut into spans on its own, and the grid crosses columns
 * with rows. Filled sprites instead map a share of the sprite to position and uv together, so the
 * picture is cut off rather than squeezed. An empty rectangle adds nothing.
 */
#include "engine/render/SpriteMesh.h"

#include <numbers>

namespace dusk {
namespace {

/// A tiny tile on a huge rectangle stretches beyond this many, so that the mesh stays bounded.
constexpr float kMostTiles = 256;

/// A stretch of one axis, and the texture coordinates at its ends.
struct Span {
    float from, to;
    float uvFrom, uvTo;
    bool isMiddle = false;
};

/// Cuts one axis into its two borders and the middle, which is repeated if `tiled`.
std::vector<Span> Cut(const Sprite& sprite, const Rect& rect, int axis, float scale, bool tiled) {
    const float low = axis == 0 ? sprite.border.left : sprite.border.bottom;
    const float high = axis == 0 ? sprite.border.right : sprite.border.top;
    // Both borders shrink by one factor when they do not fit: 30 and 30 at scale 1 on a length of
    // 40 give 2/3, so each takes 20.
    const float fit = low + high > 0 ? std::min(scale, rect.Size()[axis] / (low + high)) : scale;
    const float uvPerPixel = (sprite.uvMax - sprite.uvMin)[axis] / sprite.size[axis];
    const Span middle{rect.min[axis] + low * fit, rect.max[axis] - high * fit, sprite.uvMin[axis] + low * uvPerPixel,
                      sprite.uvMax[axis] - high * uvPerPixel, true};

    std::vector<Span> spans;
    if (low > 0) spans.push_back({rect.min[axis], middle.from, sprite.uvMin[axis], middle.uvFrom});
    if (high > 0) spans.push_back({middle.to, rect.max[axis], middle.uvTo, sprite.uvMax[axis]});

    const float length = middle.to - middle.from;
    if (length <= 0) return spans;
    // The lower bound also keeps the tile above zero when the borders take up the whole sprite;
    // with a tile of zero the loop below would never end.
    const float tile = tiled ? std::max((sprite.size[axis] - low - high) * scale, length / kMostTiles) : length;
    for (int i = 0; static_cast<float>(i) * tile < length; ++i) {
        const float from = middle.from + static_cast<float>(i) * tile, to = std::min(from + tile, middle.to);
        // The last tile is cut, not squeezed: tiles of 40 on a length of 100 leave 20 for the
        // third, which gets half of the middle's uv range.
        spans.push_back({from, to, middle.uvFrom, Lerp(middle.uvFrom, middle.uvTo, (to - from) / tile), true});
    }
    return spans;
}

void AddGrid(Mesh& mesh, const Sprite& sprite, const Rect& rect, float scale, bool tiled, bool fillCenter) {
    // Cut divides by the sprite's size, so a sprite without one must stop here.
    if (rect.IsEmpty() || sprite.size.x <= 0 || sprite.size.y <= 0) return;
    const std::vector<Span> columns = Cut(sprite, rect, 0, scale, tiled);
    for (const Span& y : Cut(sprite, rect, 1, scale, tiled)) {
        for (const Span& x : columns) {
            if (!fillCenter && x.isMiddle && y.isMiddle) continue;
            mesh.AddQuad({x.from, y.from}, {x.to, y.to}, {x.uvFrom, y.uvFrom}, {x.uvTo, y.uvTo});
        }
    }
}

/// `share` runs from (0, 0) to (1, 1) over the sprite.
Vertex VertexAt(const Sprite& sprite, const Rect& rect, Vec2 share) {
    return {glm::mix(rect.min, rect.max, share), glm::mix(sprite.uvMin, sprite.uvMax, share)};
}

void AddSector(Mesh& mesh, const Sprite& sprite, const Rect& rect, float amount, bool reverse) {
    const auto onRim = [&](float turns) {
        const float angle = turns * 2 * std::numbers::pi_v<float> * (reverse ? -1.f : 1.f);
        const Vec2 ray(std::sin(angle), std::cos(angle));
        // Dividing by the larger component pushes the ray out from the circle to the square: an
        // eighth of a turn gives (0.71, 0.71), which becomes the corner (1, 1).
        return VertexAt(sprite, rect, 0.5f + 0.5f * ray / std::max(std::abs(ray.x), std::abs(ray.y)));
    };
    const Vertex center = VertexAt(sprite, rect, Vec2(0.5f));
    // Steps of an eighth put a vertex on each corner they pass, so no edge cuts across one. An
    // amount of 0.3 gives steps ending at 0.125, 0.25 and 0.3. The centre is passed twice to make
    // a triangle of the quad.
    for (int eighth = 0; static_cast<float>(eighth) < amount * 8; ++eighth) {
        const float from = static_cast<float>(eighth) / 8;
        mesh.AddQuad({center, onRim(from), onRim(std::min(from + 0.125f, amount)), center});
    }
}

}  // namespace

void AddSimpleSprite(Mesh& mesh, const Sprite& sprite, const Rect& rect) {
    if (!rect.IsEmpty()) mesh.AddQuad(rect.min, rect.max, sprite.uvMin, sprite.uvMax);
}

void AddSlicedSprite(Mesh& mesh, const Sprite& sprite, const Rect& rect, float scale, bool fillCenter) {
    AddGrid(mesh, sprite, rect, scale, false, fillCenter);
}

void AddTiledSprite(Mesh& mesh, const Sprite& sprite, const Rect& rect, float scale) {
    AddGrid(mesh, sprite, rect, scale, true, true);
}

void AddFilledSprite(Mesh& mesh, const Sprite& sprite, const Rect& rect, FillMethod method, float amount,
                     bool reverse) {
    amount = Clamp01(amount);
    if (!(amount > 0) || rect.IsEmpty()) return;
    if (method == FillMethod::Radial) {
        AddSector(mesh, sprite, rect, amount, reverse);
        return;
    }
    // Reversing moves the start instead of the end: a horizontal amount of 0.25 covers 0 to 0.25,
    // or 0.75 to 1 when reversed.
    Vec2 from(0), to(1);
    const int axis = method == FillMethod::Horizontal ? 0 : 1;
    (reverse ? from : to)[axis] = reverse ? 1 - amount : amount;
    const Vertex min = VertexAt(sprite, rect, from), max = VertexAt(sprite, rect, to);
    mesh.AddQuad(min.position, max.position, min.uv, max.uv);
}

}  // namespace dusk
