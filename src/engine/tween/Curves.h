#pragma once

#include <vector>

#include "engine/core/Math.h"

namespace dusk {

/// A smooth curve through points, cut into short straight pieces so that it can be walked at an even speed.
class CatmullRomPath {
public:
    CatmullRomPath(Vec2 start, std::vector<Vec2> points);

    /// The point at that share of the length.
    Vec2 At(float share) const;

private:
    std::vector<Vec2> mSamples;
    std::vector<float> mDistances;
};

/// A spring's offset over t = 0..1: out to 1, then ever smaller swings that end at 0.
float PunchAt(float t, int swings, float elasticity);

}  // namespace dusk
