#pragma once

#include <string>

namespace dusk {

/// One character as a distance field: 128 on its edge, more inside. Lengths are in texels.
struct Glyph {
    /// Texels to the em.
    static constexpr int kEm = 56;
    /// How far the field reaches to either side of the edge, which also bounds an outline.
    static constexpr int kReach = 8;

    float advance = 0;
    /// The field's upper left corner, from the pen on the baseline.
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;
    /// Top row first.
    std::string field;
};

}  // namespace dusk
