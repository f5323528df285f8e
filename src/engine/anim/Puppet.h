#pragma once

#include <string>
#include <vector>

#include "engine/anim/Pose.h"
#include "engine/core/Delegate.h"
#include "engine/render/DrawList.h"
#include "engine/render/Sprite.h"

namespace dusk {

/// A jointed figure: a tree of bones, each with a sprite. The Animator or SkeletonAnimation on its node moves them.
/// Attributes: `flip`, `order`, `shader`; and `<bone name parent at sprite/>` from the back to the front, where `at`
/// is the joint's place in the whole figure at rest, in pixels.
class Puppet : public Renderer {
public:
    struct Bone {
        std::string name;
        /// An index into Bones(), or -1.
        int parent = -1;
        Vec2 joint{0};
        SpritePtr sprite;
        Pose pose;
        /// From the bone's own space to the figure's, in pixels.
        Affine transform;
        Color tint;
    };

    void Load(Attributes& attributes) override;
    void Draw(DrawList& list) override;

    const std::vector<Bone>& Bones() const { return mBones; }
    /// -1 when there is none.
    int FindBone(std::string_view name) const;
    Vec2 BoneWorldPosition(int bone) const;
    /// In degrees, within the whole figure as it is seen.
    float BoneRotation(int bone) const;

    /// Takes effect at UpdateBones.
    void SetPose(int bone, const Pose& pose) { mBones.at(bone).pose = pose; }
    void UpdateBones();

    /// After each UpdateBones.
    Event<> onUpdated;

private:
    void OrderParentsFirst(int parent);

    std::vector<Bone> mBones;
    std::vector<int> mParentsFirst;
    bool mFlip = false;
    Mesh mMesh;
};

}  // namespace dusk
