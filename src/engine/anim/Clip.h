#pragma once

#include <span>
#include <string>
#include <vector>

#include "engine/anim/Curve.h"
#include "engine/anim/Rig.h"

namespace dusk {

/// Keyframes for the nodes and bones of a rig, and methods to call on the way. See docs/animation.md.
struct Clip {
    struct Track {
        int target = 0;
        Channel channel = nullptr;
        Curve<float> curve;
        /// Seconds by which it runs behind the clip.
        float lag = 0;
        /// Above 0, it repeats with this period.
        float period = 0;
    };

    struct Call {
        float time = 0;
        Ref<Node> target;
        std::string method;
        std::vector<float> arguments;
    };

    /// Reads `length`, `loop`, `<track>` and `<call>`, and binds what they name in `rig`.
    void Load(Attributes& attributes, Rig& rig);
    /// Writes the channels that it has keys for. A clip that does not loop holds its end.
    void Sample(float time, std::span<Pose> poses) const;
    /// The calls from `from` up to but without `to`, in order.
    std::vector<Call> CallsBetween(float from, float to) const;

    std::string name;
    float length = 0;
    bool loop = false;
    std::vector<Track> tracks;
    std::vector<Call> calls;
};

}  // namespace dusk
