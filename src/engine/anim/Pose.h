#pragma once

#include "engine/core/Math.h"

namespace dusk {

/// How far a clip has taken a node or a bone from where its template put it. The defaults change nothing.
struct Pose {
    // Added.
    float x = 0, y = 0, rotation = 0, tiltX = 0, tiltY = 0;
    // Multiplied.
    float scaleX = 1, scaleY = 1, red = 1, green = 1, blue = 1, alpha = 1;
    /// 1 is on and 0 is off; below 0 it stays as the template has it.
    float active = -1;

    Vec2 Offset() const { return {x, y}; }
    Vec2 Tilt() const { return {tiltX, tiltY}; }
    Vec2 Scale() const { return {scaleX, scaleY}; }
    Color Tint() const { return {red, green, blue, alpha}; }
};

/// One of a pose's numbers.
using Channel = float Pose::*;

/// `active` is taken from `to` at once.
inline Pose Blend(const Pose& from, Pose to, float share) {
    for (const Channel channel : {&Pose::x, &Pose::y, &Pose::rotation, &Pose::tiltX, &Pose::tiltY, &Pose::scaleX,
                                  &Pose::scaleY, &Pose::red, &Pose::green, &Pose::blue, &Pose::alpha}) {
        to.*channel = Lerp(from.*channel, to.*channel, share);
    }
    return to;
}

}  // namespace dusk
