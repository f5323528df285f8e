#pragma once

#include "engine/anim/Curve.h"
#include "engine/render/Sprite.h"

namespace dusk {

class Attributes;

/// A number drawn anew for each particle: "3" or "2~5".
struct Spread {
    float least = 0;
    float most = least;
};

bool ParseAttribute(std::string_view text, Spread& spread);

/// What a particle system emits, in pixels, seconds and degrees. The fields are its attributes.
struct Emitter {
    void Load(Attributes& attributes);

    /// Null draws squares.
    SpritePtr sprite;
    bool additive = false;

    /// So many at the start.
    int burst = 0;
    /// So many a second, for `duration` seconds; with no duration, for ever.
    float rate = 0;
    float duration = 0;
    float delay = 0;
    /// Starts as if it had been running for a lifetime.
    bool prewarm = false;

    /// They are born anywhere in a box of this size, and then `radius` further along their `angle`.
    Vec2 area{0};
    Spread radius;
    /// They stay behind when the node moves, as a trail does.
    bool trail = false;

    Spread life{1};
    Spread angle{0, 360};
    Spread speed;
    Vec2 gravity{0};
    /// How fast they slow down: at 1, to about a third in a second.
    float drag = 0;
    /// How far they waver from side to side.
    float sway = 0;

    /// The height follows the sprite's shape, times `aspect`.
    Spread width{32};
    float aspect = 1;
    Spread turn;
    Spread spin;
    /// The sprite's x axis points the way it flies.
    bool align = false;

    // Over a particle's life, from 0 to 1.
    Curve<float> grow{1};
    Curve<float> alpha{{{0, 1}, {1, 0}}};
    Curve<Color> color{Color()};
};

}  // namespace dusk
