/*
 * Searches node trees and places, turns and layers nodes. The searches by name and SetLayer take
 * their nodes from SearchOrder, so they share its children-first order and its error for an empty
 * root. That list is complete before a match is handled, so a callback may move nodes without
 * upsetting the walk.
 */
#include "framework/windows/NodeUtil.h"

#include "engine/core/Log.h"
#include "engine/text/Text.h"
#include "framework/core/Localize.h"

namespace dusk {

void LocalizeTexts(const Ref<Node>& root) {
    for (const Ref<Text>& text : root->GetComponentsInChildren<Text>()) {
        const std::string_view name = text->GetNode()->Name();
        // A node named "i#Ok" shows the text of the key "Ok"; other names are left alone.
        if (name.starts_with(kLocalizePrefix)) text->SetText(Localize(name.substr(kLocalizePrefix.size())));
    }
}

namespace ComUtil {
namespace {

void AppendDeepestFirst(Node& node, std::vector<Ref<Node>>& order) {
    // For a root with child A, whose child is B, the order is B, A, root.
    for (const auto& child : node.ChildList()) AppendDeepestFirst(*child, order);
    order.emplace_back(&node);
}

}  // namespace

std::vector<Ref<Node>> SearchOrder(const Ref<Node>& root, bool oneLevel) {
    std::vector<Ref<Node>> order;
    if (!root) {
        Log::Error("ComUtil.FindTransformInChild -> tan Is Null");
    } else if (oneLevel) {
        order = root->Children();
        order.push_back(root);
    } else {
        AppendDeepestFirst(*root, order);
    }
    return order;
}

std::vector<Ref<Node>> FindTransformInChild(const Ref<Node>& root, const std::vector<FindData>& wanted, bool oneLevel) {
    std::vector<Ref<Node>> found;
    for (const Ref<Node>& node : SearchOrder(root, oneLevel)) {
        for (const FindData& entry : wanted) {
            if (!node || node->Name() != entry.tranName) continue;
            found.push_back(node);
            // Runs at once for each match, before later nodes are compared, and again if a second
            // entry has the same name.
            if (entry.del) entry.del(node);
        }
    }
    return found;
}

std::vector<Ref<Node>> FindTransformInChild(const Ref<Node>& root, const std::vector<std::string>& names,
                                            bool oneLevel) {
    std::vector<Ref<Node>> found = SearchOrder(root, oneLevel);
    std::erase_if(found, [&](const Ref<Node>& node) { return std::ranges::count(names, node->Name()) == 0; });
    return found;
}

Ref<Node> FindTransformInChild(const Ref<Node>& root, std::string_view name, bool oneLevel) {
    const auto found = FindTransformInChild(root, std::vector{std::string(name)}, oneLevel);
    return found.empty() ? nullptr : found.front();
}

Ref<Node> CloneTransform(const Ref<Node>& original, const Ref<Node>& parent) {
    Ref<Node> copy = original->Clone(parent);
    // Clone has already been given the parent, so this mainly resets the pose. With an empty
    // parent it returns early and the copy keeps the pose that Clone gave it.
    AddGameObjectToZeroPos(copy, parent);
    return copy;
}

void MatchScreen(const Ref<Node>& node) {
    node->Stretch();
    node->SetScale(1);
}

void SetLayer(const Ref<Node>& root, const std::string& layer) {
    for (const Ref<Node>& node : SearchOrder(root)) {
        // The test includes the ancestors, so everything below an inactive node keeps its layer
        // too.
        if (node->IsActiveInHierarchy()) node->SetLayer(layer);
    }
}

void AddGameObjectToZeroPos(const Ref<Node>& child, const Ref<Node>& parent) {
    if (!child || !parent) return;
    if (child->Parent() != parent) child->SetParent(parent);
    child->SetLocalPosition({0, 0});
    child->SetRotation(0);
    child->SetScale(1);
}

void AddGameObjectTo(const Ref<Node>& child, const Ref<Node>& parent) {
    // A node already under the parent is left alone, or repeated calls would fold the ancestors in
    // again.
    if (!child || !parent || child->Parent() == parent) return;
    child->SetParent(parent, true);
    // Works outwards from the parent, each step using the last result. A child at x = 3 under a
    // parent at 10 with scale 2 gets 10 + 3 * 2 = 16, and a grandparent at 5 with scale 1 makes it
    // 21.
    for (Ref<Node> ancestor = parent; ancestor; ancestor = ancestor->Parent()) {
        child->SetLocalPosition(ancestor->LocalPosition() + child->LocalPosition() * ancestor->Scale());
        child->SetRotation(ancestor->Rotation() + child->Rotation());
        child->SetScale(child->Scale() * ancestor->Scale());
    }
}

void RotateTransform(Vec3 target, Vec3 previous, const Ref<Node>& node) {
    // Equal points give no direction, and atan2(0, 0) would turn the node to 0.
    if (target == previous) return;
    // A step along +z gives 0 degrees, and one along +x gives -90.
    node->SetWorldRotation(glm::degrees(std::atan2(previous.x - target.x, target.z - previous.z)));
}

void RotateByPlayerAngle(Vec3 angles, const Ref<Node>& node) {
    node->SetTilt({0, 0});
    // An angle of 90 becomes -90, the same turn that RotateTransform gives for a step along +x.
    node->SetWorldRotation(-angles.y);
}

}  // namespace ComUtil
}  // namespace dusk
