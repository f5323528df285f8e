/*
 * Carries poses from clips to nodes and puppet bones. Bind gives each target an index and records
 * a node's rest values; Apply takes poses in that same order and, for nodes, writes the channels
 * that differ from the last ones applied. Bones get their whole pose, followed by one update of
 * the puppet.
 */
#include "engine/anim/Rig.h"

#include "engine/anim/Puppet.h"
#include "engine/anim/Tint.h"
#include "engine/scene/Attributes.h"

namespace dusk {

std::optional<int> Rig::Bind(const Attributes& attributes, std::string_view name) {
    mPuppet = attributes.FindNode(".")->GetComponent<Puppet>();
    const int bone = mPuppet ? mPuppet->FindBone(name) : -1;
    const Ref<Node> node = bone < 0 ? attributes.FindNode(name) : nullptr;
    if (bone < 0 && !node) return std::nullopt;

    // Clips that name the same target share one index, so its rest values are taken once, before
    // anything has moved it.
    for (int i = 0; i < std::ssize(mTargets); ++i) {
        if (mTargets[i].bone == bone && mTargets[i].node == node) return i;
    }
    Target& target = mTargets.emplace_back(Target{.node = node, .bone = bone});
    if (node)
        target.rest = {node->AnchoredPosition(), node->Tilt(), node->Scale(), node->Rotation(), node->IsActiveSelf()};
    return static_cast<int>(mTargets.size()) - 1;
}

void Rig::CopyState(const Rig& original) {
    if (original.Size() != Size()) return;
    for (std::size_t i = 0; i < Size(); ++i) {
        // Rest values and poses come from the original, but the node stays the clone's own;
        // otherwise the clone would move the original's nodes.
        const Ref<Node> node = mTargets[i].node;
        mTargets[i] = original.mTargets[i];
        mTargets[i].node = node;
    }
}

std::vector<Pose> Rig::Poses() const {
    std::vector<Pose> poses;
    for (const Target& target : mTargets) poses.push_back(target.pose);
    return poses;
}

void Rig::Apply(std::span<const Pose> poses) {
    std::vector<std::pair<Ref<Node>, bool>> switches;
    for (std::size_t i = 0; i < Size(); ++i) {
        Target& target = mTargets[i];
        const Pose& pose = poses[i];
        if (target.node) {
            Move(target, pose);
            // A touched channel holds NaN, which equals nothing, so this and the comparisons in
            // Move then always write.
            if (pose.active != target.touched.active) {
                switches.emplace_back(target.node, pose.active < 0 ? target.rest.active : pose.active > 0);
            }
        } else if (target.bone >= 0 && mPuppet) {
            mPuppet->SetPose(target.bone, pose);
        }
        target.pose = target.touched = pose;
    }
    if (mPuppet) mPuppet->UpdateBones();
    // Switching comes last and uses only the local list, since it may destroy this rig or the
    // nodes still waiting.
    for (const auto& [node, active] : switches) {
        if (node) node->SetActive(active);
    }
}

void Rig::Move(Target& target, const Pose& pose) {
    Node& node = *target.node;
    Rest& rest = target.rest;
    const Pose& last = target.touched;
    // With rest 100 and last offset 10 the node should be at 110. If it is found at 150, rest
    // becomes 150 and a new offset of 12 puts it at 162. The check uses `pose`, as `touched` may
    // hold NaN.
    if (pose.Offset() != last.Offset()) {
        // Layout or code may have placed the node since; the clip then goes on from there.
        if (node.AnchoredPosition() != rest.position + target.pose.Offset()) rest.position = node.AnchoredPosition();
        node.SetAnchoredPosition(rest.position + pose.Offset());
    }
    if (pose.rotation != last.rotation) node.SetRotation(rest.rotation + pose.rotation);
    if (pose.Tilt() != last.Tilt()) node.SetTilt(rest.tilt + pose.Tilt());
    if (pose.Scale() != last.Scale()) node.SetScale(rest.scale * pose.Scale());
    // The component is added only once a clip changes the colour.
    if (pose.Tint() != last.Tint()) node.GetOrAddComponent<Tint>()->color = pose.Tint();
}

}  // namespace dusk
