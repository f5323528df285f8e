#pragma once

#include "engine/core/Math.h"

#include <vector>

namespace dusk {

/// Recognises eight smooth closed loops drawn in one stroke.
class LoopGesture {
public:
    /// Takes the stroke's next point, in pixels. True when it completes the gesture.
    bool Add(Vec2 point, Vec2 screenSize);
    /// The stroke has ended.
    void Reset();

private:
    std::vector<Vec2> mPoints;  ///< Of the loop being drawn.
    int mLoops = 0;
};

}  // namespace dusk
