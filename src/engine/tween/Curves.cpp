/*
 * Samples a Catmull-Rom curve for walking at an even speed, and computes a damped swing. The
 * path's constructor fills the samples and their running lengths in step, so an index means the
 * same point in both. At then searches the lengths and blends the two samples around the wanted
 * distance.
 */
#include "engine/tween/Curves.h"

#include "engine/tween/Ease.h"

namespace dusk {

CatmullRomPath::CatmullRomPath(Vec2 start, std::vector<Vec2> points) : mSamples{start}, mDistances{0} {
    constexpr int kSamplesPerSegment = 10;
    if (points.empty() || points.front() != start) points.insert(points.begin(), start);
    const int last = static_cast<int>(points.size()) - 1;
    for (int i = 0; i < last; ++i) {
        const Vec2 a = points[std::max(i - 1, 0)], b = points[i], c = points[i + 1], d = points[std::min(i + 2, last)];
        for (int step = 1; step <= kSamplesPerSegment; ++step) {
            const float t = static_cast<float>(step) / kSamplesPerSegment;
            const Vec2 bend = 2.f * a - 5.f * b + 4.f * c - d + t * (3.f * (b - c) + d - a);
            const Vec2 sample = step == kSamplesPerSegment ? c : b + 0.5f * t * (c - a + t * bend);
            mDistances.push_back(mDistances.back() + glm::distance(mSamples.back(), sample));
            mSamples.push_back(sample);
        }
    }
}

Vec2 CatmullRomPath::At(float share) const {
    const float distance = Clamp01(share) * mDistances.back();
    const std::size_t next = std::ranges::upper_bound(mDistances, distance) - mDistances.begin();
    if (next == mSamples.size()) return mSamples.back();
    // upper_bound gives the first sample beyond the distance, so the two lengths differ and the
    // divisor is above 0.
    const float t = (distance - mDistances[next - 1]) / (mDistances[next] - mDistances[next - 1]);
    return Lerp(mSamples[next - 1], mSamples[next], t);
}

float PunchAt(float t, int swings, float elasticity) {
    // Peaks shrink and change sides: 4 swings with elasticity 0.5 go to 1, -0.375, 0.5 and back to
    // 0.
    const auto peak = [&](int swing) {
        if (swing < 0 || swing >= swings - 1) return 0.f;
        const float strength = 1 - static_cast<float>(swing) / swings;
        return swing % 2 == 0 ? strength : -strength * elasticity;
    };
    const int swing = static_cast<int>(t * swings);
    return Lerp(peak(swing - 1), peak(swing), Evaluate(Ease::OutQuad, t * swings - swing));
}

}  // namespace dusk
