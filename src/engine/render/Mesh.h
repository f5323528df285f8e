#pragma once

#include <array>
#include <vector>

#include "engine/core/Math.h"

namespace dusk {

struct Vertex {
    Vec2 position{};
    Vec2 uv{};
    /// Straight alpha.
    Color color{1, 1, 1, 1};
    /// Text only: how far a letter's edge is moved out and blurred, as shares of the distance field's reach.
    float weight = 0;
    float softness = 0;
};

/// Quads in some node's own space. Each is four vertices: lower left, upper left, upper right, lower right.
/// A triangle is a quad that repeats a corner.
struct Mesh {
    std::vector<Vertex> vertices;

    void Clear() { vertices.clear(); }
    bool Empty() const { return vertices.empty(); }
    std::size_t QuadCount() const { return vertices.size() / 4; }

    void AddQuad(const std::array<Vertex, 4>& corners) {
        vertices.insert(vertices.end(), corners.begin(), corners.end());
    }
    /// An upright quad between two corners.
    void AddQuad(Vec2 min, Vec2 max, Vec2 uvMin = {0, 0}, Vec2 uvMax = {1, 1}, Color color = {1, 1, 1, 1}) {
        AddQuad({{{min, uvMin, color},
                  {{min.x, max.y}, {uvMin.x, uvMax.y}, color},
                  {max, uvMax, color},
                  {{max.x, min.y}, {uvMax.x, uvMin.y}, color}}});
    }
};

}  // namespace dusk
