/*
 * Counts loops by measuring the points gathered since the last one; the count carries over from
 * loop to loop until a sharp turn or the stroke's end clears it.
 */
#include "player/activities/LoopGesture.h"

namespace dusk {
namespace {

constexpr float MinStep = 10;
constexpr size_t MinPoints = 10;
constexpr int LoopsNeeded = 8;

}  // namespace

bool LoopGesture::Add(Vec2 point, Vec2 screenSize) {
    if (mPoints.empty() || glm::distance(point, mPoints.back()) > MinStep) mPoints.push_back(point);
    if (mPoints.size() < MinPoints) return false;

    Vec2 drift{0};
    Vec2 previous{0};
    float length = 0;
    for (size_t i = 0; i + 2 < mPoints.size(); ++i) {
        const Vec2 segment = mPoints[i + 1] - mPoints[i];
        if (glm::dot(segment, previous) < 0) {
            Reset();
            return false;
        }
        drift += segment;
        length += glm::length(segment);
        previous = segment;
    }

    const float span = screenSize.x + screenSize.y;
    // On a 1920 by 1080 screen the span is 3000, so a loop needs over 750 pixels of path with a
    // net drift under 375.
    if (length <= std::floor(span / 4) || glm::length(drift) >= std::floor(span / 8)) return false;
    mPoints.clear();
    return ++mLoops >= LoopsNeeded;
}

void LoopGesture::Reset() {
    mPoints.clear();
    mLoops = 0;
}

}  // namespace dusk
