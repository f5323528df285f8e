/*
 * Computes easing curves from one "in" function per family, and gets the "out" and "in-out" forms
 * by mirroring it.
 */
#include "engine/tween/Ease.h"

#include <cmath>
#include <numbers>

namespace dusk {
namespace {

constexpr float kPi = std::numbers::pi_v<float>;

/// The "in" form of each family, in the order of the enum.
constexpr float (*kFamilies[])(float) = {
    [](float t) { return 1 - std::cos(t * kPi / 2); },
    [](float t) { return t * t; },
    [](float t) { return t * t * t; },
    [](float t) { return t * t * t * t; },
    [](float t) { return t * t * t * t * t; },
    [](float t) { return std::exp2(10 * (t - 1)); },
    [](float t) { return t * t * (2.70158f * t - 1.70158f); },
    [](float t) { return -std::exp2(10 * (t - 1)) * std::sin((t * 10 - 10.75f) * 2 * kPi / 3); },
};

}  // namespace

float Evaluate(Ease ease, float t) {
    // The ends are set by hand because some families miss them: exp2(-10) is about 0.001, not 0.
    if (t <= 0) return 0;
    if (t >= 1) return 1;
    if (ease == Ease::Linear) return t;
    const int index = static_cast<int>(ease) - 1;
    // Linear is 0 and each family takes three values. OutCubic is 8, so index 7 gives family 2 and
    // form 1.
    const auto in = kFamilies[index / 3];
    switch (index % 3) {
        case 0: return in(t);
        case 1: return 1 - in(1 - t);
        default: return t < 0.5f ? in(2 * t) / 2 : 1 - in(2 - 2 * t) / 2;
    }
}

}  // namespace dusk
