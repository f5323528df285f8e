#pragma once

#include "engine/scene/Node.h"

namespace dusk {

/// A text whose node is named this, followed by a language key, shows that key's text.
inline constexpr std::string_view kLocalizePrefix = "i#";

/// Localises the "i#" texts at or below `root`. A window does so when it is built; do it for a template added later.
void LocalizeTexts(const Ref<Node>& root);

namespace ComUtil {

struct FindData {
    std::string tranName;
    /// Called with each match; may be empty.
    std::function<void(const Ref<Node>&)> del;
};

enum class Activation { active, inactive, dontCare };

/// The order of every search here: each node after its own descendants, and so the root last.
/// With `oneLevel`, only the root's children and the root. An empty root is logged.
std::vector<Ref<Node>> SearchOrder(const Ref<Node>& root, bool oneLevel = false);

/// A node that matches two entries is listed twice.
std::vector<Ref<Node>> FindTransformInChild(const Ref<Node>& root, const std::vector<FindData>& wanted,
                                            bool oneLevel = false);
std::vector<Ref<Node>> FindTransformInChild(const Ref<Node>& root, const std::vector<std::string>& names,
                                            bool oneLevel = false);
/// The first match, which may lie deeper than the one that `Node::Find` gives.
Ref<Node> FindTransformInChild(const Ref<Node>& root, std::string_view name, bool oneLevel = false);

template <class T>
Ref<T> FindComponentInChild(const Ref<Node>& root, std::string_view name) {
    const Ref<Node> node = FindTransformInChild(root, name);
    return node ? node->GetComponent<T>() : nullptr;
}

/// The filter looks at the node's own switch, not at its ancestors'.
template <class T>
void AddToList(std::vector<Ref<T>>& list, const Node& node, Activation filter) {
    if (filter != Activation::dontCare && node.IsActiveSelf() != (filter == Activation::active)) return;
    if (Ref<T> component = node.GetComponent<T>()) list.push_back(std::move(component));
}

template <class T>
std::vector<Ref<T>> FindAllComponentsUnderRoot(const Ref<Node>& root, Activation filter = Activation::dontCare,
                                               bool oneLevel = false) {
    std::vector<Ref<T>> found;
    for (const Ref<Node>& node : SearchOrder(root, oneLevel)) AddToList(found, *node, filter);
    return found;
}

/// A copy under `parent`, at its origin, unturned and unscaled. It is as active as the original.
Ref<Node> CloneTransform(const Ref<Node>& original, const Ref<Node>& parent);
/// Stretches the node over its parent, unscaled.
void MatchScreen(const Ref<Node>& node);
/// Only on active nodes, unlike `UtilExtension::SetLayer`.
void SetLayer(const Ref<Node>& root, const std::string& layer);
/// Moves `child` to the origin of `parent`, unturned and unscaled. Does nothing if either is empty.
void AddGameObjectToZeroPos(const Ref<Node>& child, const Ref<Node>& parent);
/// Moves `child` under `parent`, and folds the local pose of every ancestor into its own.
void AddGameObjectTo(const Ref<Node>& child, const Ref<Node>& parent);
/// Turns the node to face along a step on the ground plane (x, z), where +z is up on the screen.
void RotateTransform(Vec3 target, Vec3 previous, const Ref<Node>& node);
void RotateByPlayerAngle(Vec3 angles, const Ref<Node>& node);

}  // namespace ComUtil

namespace UtilExtension {

inline void SetGameObjectActive(const Ref<Component>& component, bool active) { component->SetActive(active); }
/// On the node and all its descendants.
inline void SetLayer(const Ref<Node>& root, const std::string& layer) { root->SetLayer(layer, true); }

}  // namespace UtilExtension
}  // namespace dusk
