/*
 * Keeps the tree of nodes, where each parent owns its children and components, and carries changes
 * of activity through it. New and cloned nodes are built asleep and then revealed, which tells the
 * parent and wakes the components. Notices can run code that changes the tree, so the walks that
 * send them to a whole tree first collect Refs and test each before use. Destruction retires the
 * components first, then expires the tree, and only then detaches it.
 */
#include "engine/scene/Node.h"

#include <algorithm>

#include "engine/core/Services.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/Template.h"

namespace dusk {
namespace {

void ChildrenChanged(Component& component) { component.OnChildrenChanged(); }

}  // namespace

Ref<Node> Node::Create(std::string name, const Ref<Node>& parent) {
    Node& node = Service<Scenes>().OrActiveScene(parent).AddSleepingChild(std::move(name));
    node.Reveal();
    return &node;
}

// The child starts inactive in the hierarchy whatever its parent is, so nothing attached without
// `wake` gets a notice before Reveal.
Node& Node::AddSleepingChild(std::string name) {
    Node& child = *mChildren.emplace_back(new Node(std::move(name)));
    child.mParent = this;
    child.mLayer = mLayer;
    return child;
}

void Node::Reveal() {
    mParent->Tell(ChildrenChanged);
    RefreshActive();
}

Ref<Node> Node::Clone(const Ref<Node>& parent) const {
    std::vector<std::pair<Component*, const Component*>> copies;
    Node& clone = CloneBelow(Service<Scenes>().OrActiveScene(parent), copies);
    // Loading waits until the whole copy exists, so that names can be looked up anywhere in it.
    // CopyState comes after Load, or the template's values would overwrite the copied ones.
    for (const auto& [copy, original] : copies) {
        Template::Load(*copy, nullptr);
        // Set directly, without SetEnabled, because the copy is still asleep; Reveal works out its
        // live state.
        copy->mEnabled = original->mEnabled;
        copy->CopyState(*original);
    }
    clone.Reveal();
    return &clone;
}

Node& Node::CloneBelow(Node& parent, std::vector<std::pair<Component*, const Component*>>& copies) const {
    // Counted before the clone is added, for a node cloned into itself: with 2 children the list
    // then holds 3, and the loop must not copy the clone.
    const std::size_t childCount = mChildren.size();
    Node& clone = parent.AddSleepingChild(mName);
    clone.mTag = mTag;
    clone.mLayer = mLayer;
    clone.mPose = mPose;
    clone.mActiveSelf = mActiveSelf;
    clone.RefreshSize();
    for (const auto& component : mComponents) {
        // Only components made by Component::Make from a default-constructible type have a
        // factory; others are left out of the clone.
        if (!component->mFactory) continue;
        Component& copy = clone.Attach(component->mFactory(), false);
        copy.mSource = component->mSource;
        copies.emplace_back(&copy, component.get());
    }
    for (std::size_t i = 0; i < childCount; ++i) {
        if (!mChildren[i]->mDoomed) mChildren[i]->CloneBelow(clone, copies);
    }
    return clone;
}

void Node::Destroy() {
    // The exchange queues a node only once, however often Destroy is called.
    if (!std::exchange(mDoomed, true)) Service<Scenes>().mDoomed.emplace_back(this);
}

void Node::DestroyChildren() {
    for (const auto& child : mChildren) child->Destroy();
}

void Node::DestroyNow() {
    // Stops a second call from within a notice. The flag also makes SpreadActive treat this node
    // as inactive, so the refresh below disables the tree before anything is retired.
    if (std::exchange(mDying, true)) return;
    mDoomed = true;
    RefreshActive();
    for (const Ref<Component>& component : AllComponents(true)) {
        if (component) component->Retire();
    }
    if (GetLifetime().HasEnded()) return;  // A notice destroyed an ancestor.
    ExpireTree();
    if (mParent) Service<Scenes>().Bury(Detach());
}

void Node::ExpireTree() {
    Expire();
    // Marks the descendants as well, so DestroyNow or SetParent on one of them returns at once.
    mDying = true;
    for (const auto& component : mComponents) component->Expire();
    for (const auto& child : mChildren) child->ExpireTree();
}

void Node::KeepAcrossScenes() { SetParent(&Service<Scenes>().KeptScene(), true); }

// Parent() is empty at the top level, so the scene's own root does not appear in the path.
std::string Node::Path() const { return Parent() ? mParent->Path() + "/" + mName : mName; }

void Node::SetLayer(const std::string& layer, bool withDescendants) {
    mLayer = layer;
    if (!withDescendants) return;
    for (const auto& child : mChildren) child->SetLayer(layer, true);
}

void Node::SetActive(bool active) {
    if (mActiveSelf == active) return;
    mActiveSelf = active;
    if (mParent) mParent->Tell(ChildrenChanged);
    RefreshActive();
}

// Two passes keep the promised order: every Wake comes before the first RefreshLive. On
// deactivation Wake does nothing, as the nodes are already marked inactive.
void Node::RefreshActive() {
    std::vector<Ref<Component>> parentsFirst, childrenFirst;
    SpreadActive(parentsFirst, childrenFirst);
    for (const Ref<Component>& component : childrenFirst) {
        if (component) component->Wake();
    }
    for (const Ref<Component>& component : parentsFirst) {
        if (component) component->RefreshLive();
    }
}

void Node::SpreadActive(std::vector<Ref<Component>>& parentsFirst, std::vector<Ref<Component>>& childrenFirst) {
    const bool active = mActiveSelf && !mDying && (!mParent || mParent->mActiveInHierarchy);
    // Descendants depend on this value alone from above, so an unchanged node ends the walk for
    // its branch.
    if (active == mActiveInHierarchy) return;
    mActiveInHierarchy = active;
    for (const auto& component : mComponents) parentsFirst.emplace_back(component.get());
    for (const auto& child : mChildren) child->SpreadActive(parentsFirst, childrenFirst);
    // Added after the recursion, hence children first. For Panel with a child Title, parentsFirst
    // gets Panel, Title and childrenFirst gets Title, Panel.
    for (const auto& component : mComponents) {
        if (!component->mAwake) childrenFirst.emplace_back(component.get());
    }
}

// Needs a parent. Ownership is moved out before the erase, which would otherwise delete the node,
// and mParent is already null when the old parent is told.
std::unique_ptr<Node> Node::Detach() {
    const auto place = mParent->mChildren.begin() + SiblingIndex();
    std::unique_ptr<Node> self = std::move(*place);
    mParent->mChildren.erase(place);
    std::exchange(mParent, nullptr)->Tell(ChildrenChanged);
    return self;
}

void Node::SetParent(const Ref<Node>& parent, bool keepWorldPose) {
    Node& next = Service<Scenes>().OrActiveScene(parent);
    if (&next == mParent || mDying) return;
    // A node inside its own subtree would form a cycle that owns itself.
    if (next.IsInside(*this)) throw std::logic_error("cannot put " + Path() + " inside itself");
    // The world pose is read here because it depends on the old parent, which Detach removes.
    const Vec2 position = keepWorldPose ? Position() : LocalPosition();
    const float rotation = WorldRotation();
    const Vec2 scale = WorldScale();

    next.mChildren.push_back(Detach());
    mParent = &next;
    MarkMoved();
    RefreshSize();
    if (keepWorldPose) {
        const Vec2 parentScale = next.WorldScale();
        // A parent scale of zero cannot be divided out, so the local scale then stays as it was.
        if (parentScale.x != 0 && parentScale.y != 0) SetScale(scale / parentScale);
        SetWorldRotation(rotation);
        SetPosition(position);
    } else if (mPose.anchorMin == mPose.anchorMax && mPose.anchorMin == Vec2(0.5f)) {
        // Only a node with both anchors at the centre has its local position put back; with other
        // anchors the anchored position is kept instead.
        SetLocalPosition(position);
    }
    for (const Ref<Component>& component : AllComponents(true)) {
        if (component) component->OnParentChanged();
    }
    // Detach has told the old parent; this tells the new one and adopts its activity.
    Reveal();
}

bool Node::IsInside(const Node& ancestor) const {
    return this == &ancestor || (mParent && mParent->IsInside(ancestor));
}

Ref<Node> Node::Child(int index) const { return index >= 0 && index < ChildCount() ? mChildren[index].get() : nullptr; }

std::vector<Ref<Node>> Node::Children() const {
    std::vector<Ref<Node>> children;
    children.reserve(mChildren.size());
    for (const auto& child : mChildren) children.emplace_back(child.get());
    return children;
}

int Node::SiblingIndex() const {
    const auto& siblings = mParent->mChildren;
    return static_cast<int>(std::ranges::find(siblings, this, &std::unique_ptr<Node>::get) - siblings.begin());
}

void Node::SetSiblingIndex(int index) {
    const auto from = mParent->mChildren.begin() + SiblingIndex();
    const auto to = mParent->mChildren.begin() + std::clamp(index, 0, mParent->ChildCount() - 1);
    if (from == to) return;
    // Rotating shifts only the nodes between the two places. Moving A from 0 to 2 in A B C D gives
    // B C A D.
    from < to ? std::rotate(from, from + 1, to + 1) : std::rotate(to, from, from + 1);
    mParent->Tell(ChildrenChanged);
}

Ref<Node> Node::FindChild(std::string_view path) const {
    const std::size_t slash = path.find('/');
    for (const auto& child : mChildren) {
        if (child->mName != path.substr(0, slash)) continue;
        // The first child with a matching name decides; a later sibling of the same name is not
        // tried.
        return slash == std::string_view::npos ? child.get() : child->FindChild(path.substr(slash + 1));
    }
    return nullptr;
}

Ref<Node> Node::Find(std::string_view name) const {
    // The list serves as a queue, which makes the search breadth first. It is walked by index
    // because push_back may move its storage.
    std::vector<const Node*> open{this};
    for (std::size_t i = 0; i < open.size(); ++i) {
        for (const auto& child : open[i]->mChildren) {
            if (child->mName == name) return child.get();
            open.push_back(child.get());
        }
    }
    return nullptr;
}

Component& Node::Attach(std::unique_ptr<Component> component, bool wake) {
    Component& attached = *mComponents.emplace_back(std::move(component));
    // Must be set before Wake, which asks the node whether it is active.
    attached.mNode = this;
    if (wake) {
        attached.Wake();
        attached.RefreshLive();
    }
    return attached;
}

void Node::RemoveComponent(const Ref<Component>& component) {
    Component* leaving = component.Get();
    if (!leaving) return;
    leaving->Retire();
    leaving->Expire();
    // Looked up only after Retire, whose notices may have changed the list or already removed this
    // component.
    const auto place = std::ranges::find(mComponents, leaving, &std::unique_ptr<Component>::get);
    if (place == mComponents.end()) return;
    Service<Scenes>().Bury(std::move(*place));
    mComponents.erase(place);
}

std::vector<Ref<Component>> Node::AllComponents(bool withDescendants) const {
    std::vector<Ref<Component>> components;
    std::vector<const Node*> open{this};
    while (!open.empty()) {
        const Node* node = open.back();
        open.pop_back();
        for (const auto& component : node->mComponents) components.emplace_back(component.get());
        if (!withDescendants) break;
        // Pushed in reverse so that the first child is popped first, giving depth-first order with
        // siblings in their own order.
        for (const auto& child : node->mChildren | std::views::reverse) open.push_back(child.get());
    }
    return components;
}

}  // namespace dusk
