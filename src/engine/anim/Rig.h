#pragma once

#include <optional>
#include <span>
#include <string_view>
#include <vector>

#include "engine/anim/Pose.h"
#include "engine/scene/Node.h"

namespace dusk {

class Puppet;

/// The nodes and bones that one component's clips move, each known by an index. It writes only what changes, so code
/// keeps hold of whatever the clips leave alone.
class Rig {
public:
    /// A bone of the puppet on the element's node, else the nearest node of that name.
    std::optional<int> Bind(const Attributes& attributes, std::string_view name);
    /// For a clone, whose nodes were copied in mid-motion.
    void CopyState(const Rig& original);

    std::vector<Pose> Poses() const;
    std::size_t Size() const { return mTargets.size(); }
    /// Has the next Apply write this channel even if it has not changed.
    void Touch(int target, Channel channel) { mTargets[target].touched.*channel = NAN; }
    /// One pose for each target. Switching a node on runs its notices, so this may destroy anything.
    void Apply(std::span<const Pose> poses);

private:
    /// Where the template put a node.
    struct Rest {
        Vec2 position{0}, tilt{0}, scale{1};
        float rotation = 0;
        bool active = true;
    };

    struct Target {
        Ref<Node> node;
        int bone = -1;
        Rest rest;
        Pose pose;
        /// The same, but for the channels that were touched.
        Pose touched;
    };

    static void Move(Target& target, const Pose& pose);

    std::vector<Target> mTargets;
    Ref<Puppet> mPuppet;
};

}  // namespace dusk
