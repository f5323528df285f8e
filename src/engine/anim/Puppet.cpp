/*
 * Poses a tree of bones and draws their sprites. Load resolves parents and works out an order in
 * which parents precede children; UpdateBones follows it to carry transforms and tints down the
 * tree. SetPose only stores a pose, so positions, rotations and drawing reflect it after the next
 * UpdateBones.
 */
#include "engine/anim/Puppet.h"

#include "engine/assets/Assets.h"
#include "engine/render/SpriteMesh.h"
#include "engine/scene/Attributes.h"

namespace dusk {

DUSK_COMPONENT(Puppet);

void Puppet::Load(Attributes& attributes) {
    Renderer::Load(attributes);
    attributes("flip", mFlip);
    std::vector<std::string> parents;
    attributes.Each("bone", [&](Attributes& element) {
        Bone& bone = mBones.emplace_back();
        element.Require("name", bone.name);
        element("at", bone.joint);
        element("sprite", bone.sprite);
        element("parent", parents.emplace_back());
    });
    // Parents are looked up once all bones are read, so a bone may name one that comes later.
    for (std::size_t i = 0; i < mBones.size(); ++i) {
        mBones[i].parent = FindBone(parents[i]);
        if (mBones[i].parent < 0 && !parents[i].empty()) attributes.Complain("has no bone " + parents[i]);
    }
    OrderParentsFirst(-1);
    // Bones in a loop are never reached from the root, -1, so they are missing from the order.
    if (mParentsFirst.size() != mBones.size()) attributes.Complain("has bones that hang on each other");
    UpdateBones();
}

void Puppet::OrderParentsFirst(int parent) {
    for (int i = 0; i < std::ssize(mBones); ++i) {
        if (mBones[i].parent != parent) continue;
        mParentsFirst.push_back(i);
        OrderParentsFirst(i);
    }
}

int Puppet::FindBone(std::string_view name) const {
    const auto found = std::ranges::find(mBones, name, &Bone::name);
    return found == mBones.end() ? -1 : static_cast<int>(found - mBones.begin());
}

Vec2 Puppet::BoneWorldPosition(int bone) const {
    return GetNode()->ToWorld(mBones.at(bone).transform.origin / kPixelsPerUnit);
}

float Puppet::BoneRotation(int bone) const {
    // The y axis is used because a flip negates x: a flipped figure at rest still reads 0 rather
    // than 180, and a bone turned by 30 reads -30.
    const Vec2 up = mBones.at(bone).transform.y;
    return glm::degrees(std::atan2(-up.x, up.y));
}

void Puppet::UpdateBones() {
    const Bone figure{.transform = {{mFlip ? -1 : 1, 0}}};
    for (const int index : mParentsFirst) {
        Bone& bone = mBones[index];
        const Bone& parent = bone.parent < 0 ? figure : mBones[bone.parent];
        const Pose& pose = bone.pose;
        bone.transform =
            parent.transform * Affine::From(bone.joint - parent.joint + pose.Offset(), pose.rotation, pose.Scale());
        // Children multiply by this tint, so switching a bone off hides all that hangs on it.
        bone.tint = pose.active == 0 ? Color().WithAlpha(0) : parent.tint * pose.Tint();
    }
    onUpdated();
}

void Puppet::Draw(DrawList& list) {
    const Affine toWorld = GetNode()->World() * Affine::From(Vec2(0), 0, Vec2(list.State().UnitsPerPixel()));
    // Goes in the order of the elements, not parents first, as that decides what lies in front.
    for (const Bone& bone : mBones) {
        if (!bone.sprite) continue;
        const Sprite& sprite = *bone.sprite;
        mMesh.Clear();
        // Puts the pivot on the joint: a 40 by 100 sprite with pivot (0.5, 0) spans -20 to 20 and
        // 0 to 100.
        AddSimpleSprite(mMesh, sprite, {-sprite.pivot * sprite.size, (1.f - sprite.pivot) * sprite.size});
        list.Add(mMesh, toWorld * bone.transform, {sprite.texture, material.get(), bone.tint, sortingOrder});
    }
}

}  // namespace dusk
