#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/scene/Component.h"
#include "engine/tween/Tween.h"

namespace dusk {

/// How a rotation tween reads its end angle.
enum class Turn { Shortest, Literal };

/// A named place in a scene: a transform, an anchored rectangle and a list of components.
/// Lengths are world units, or pixels below a canvas. Everything here also works on inactive trees.
class Node final : public Object {
public:
    /// Without a parent, the node is made in the active scene.
    static Ref<Node> Create(std::string name, const Ref<Node>& parent = nullptr);
    /// A copy of this tree with the same local pose. See Component::CopyState.
    Ref<Node> Clone(const Ref<Node>& parent) const;
    /// At the end of the frame.
    void Destroy();
    void DestroyNow();
    void DestroyChildren();
    /// True from the call of Destroy on.
    bool IsDoomed() const { return mDoomed; }
    /// Moves this node to the top level of the scene that no load destroys.
    void KeepAcrossScenes();

    const std::string& Name() const { return mName; }
    void SetName(std::string name) { mName = std::move(name); }
    /// The names from the top level down, joined by "/", for log lines.
    std::string Path() const;
    const std::string& Tag() const { return mTag; }
    void SetTag(std::string tag) { mTag = std::move(tag); }
    /// Empty for the default layer.
    const std::string& Layer() const { return mLayer; }
    void SetLayer(const std::string& layer, bool withDescendants = false);

    bool IsActiveSelf() const { return mActiveSelf; }
    bool IsActiveInHierarchy() const { return mActiveInHierarchy; }
    void SetActive(bool active);

    // The tree. Sibling order is drawing order.

    /// Empty at the top level of a scene.
    Ref<Node> Parent() const { return mParent && mParent->mParent ? mParent : nullptr; }
    /// Keeps the local position, rotation and scale unless `keepWorldPose`. The node becomes the last child.
    void SetParent(const Ref<Node>& parent, bool keepWorldPose = false);
    /// True for itself too.
    bool IsInside(const Node& ancestor) const;
    int ChildCount() const { return static_cast<int>(mChildren.size()); }
    /// Empty when out of range.
    Ref<Node> Child(int index) const;
    /// A snapshot, safe to walk while the tree changes.
    std::vector<Ref<Node>> Children() const;
    /// The live list, for walks that change nothing.
    const std::vector<std::unique_ptr<Node>>& ChildList() const { return mChildren; }
    int SiblingIndex() const;
    /// Clamped.
    void SetSiblingIndex(int index);
    void SetAsFirstSibling() { SetSiblingIndex(0); }
    void SetAsLastSibling() { SetSiblingIndex(mParent->ChildCount()); }
    /// A direct child, or a path of them such as "Panel/Title".
    Ref<Node> FindChild(std::string_view path) const;
    /// The shallowest descendant of that name.
    Ref<Node> Find(std::string_view name) const;

    // Components. T may be any base or interface of one.

    template <class T, class... Args>
    Ref<T> AddComponent(Args&&... args) {
        auto component = Component::Make<T>(std::forward<Args>(args)...);
        Ref<T> added = component.get();
        Attach(std::move(component), true);
        // For a component that must set itself up even on an inactive node.
        if constexpr (requires { added->OnAdded(); }) added->OnAdded();
        return added;
    }
    template <class T>
    Ref<T> GetComponent() const {
        for (const auto& component : mComponents) {
            if (T* found = dynamic_cast<T*>(component.get())) return {found, *component};
        }
        return nullptr;
    }
    template <class T>
    Ref<T> GetOrAddComponent() {
        Ref<T> found = GetComponent<T>();
        return found ? found : AddComponent<T>();
    }
    template <class T>
    std::vector<Ref<T>> GetComponents() const {
        return Filter<T>(AllComponents(false));
    }
    /// This node first, then depth first; inactive nodes count.
    template <class T>
    std::vector<Ref<T>> GetComponentsInChildren() const {
        return Filter<T>(AllComponents(true));
    }
    template <class T>
    Ref<T> GetComponentInChildren() const {
        Ref<T> found = GetComponent<T>();
        for (std::size_t i = 0; !found && i < mChildren.size(); ++i) found = mChildren[i]->GetComponentInChildren<T>();
        return found;
    }
    /// This node first.
    template <class T>
    Ref<T> GetComponentInParent() const {
        Ref<T> found;
        for (const Node* node = this; node && !found; node = node->mParent) found = node->GetComponent<T>();
        return found;
    }
    /// The live list, for walks that change nothing.
    const std::vector<std::unique_ptr<Component>>& ComponentList() const { return mComponents; }
    /// At once.
    void RemoveComponent(const Ref<Component>& component);

    // The transform.

    /// The pivot, from the parent's pivot.
    Vec2 LocalPosition() const { return AnchorPoint() + mPose.anchoredPosition; }
    void SetLocalPosition(Vec2 position) { SetAnchoredPosition(position - AnchorPoint()); }
    void SetLocalX(float x) { SetLocalPosition({x, LocalPosition().y}); }
    void SetLocalY(float y) { SetLocalPosition({LocalPosition().x, y}); }
    /// In the world.
    Vec2 Position() const { return World().origin; }
    void SetPosition(Vec2 position);
    /// Local z. Among things of equal sorting order, the greater lies behind. It never clips.
    float Depth() const { return mPose.depth; }
    void SetDepth(float depth) { mPose.depth = depth; }
    float WorldDepth() const { return mPose.depth + (mParent ? mParent->WorldDepth() : 0); }
    /// Local, in degrees anticlockwise.
    float Rotation() const { return mPose.rotation; }
    void SetRotation(float degrees);
    float WorldRotation() const;
    void SetWorldRotation(float degrees);
    /// Local turns about the x and y axes in degrees. Seen straight on, they flatten the node.
    Vec2 Tilt() const { return mPose.tilt; }
    void SetTilt(Vec2 degrees);
    /// Local.
    Vec2 Scale() const { return mPose.scale; }
    void SetScale(Vec2 scale);
    void SetScale(float scale) { SetScale(Vec2(scale)); }
    Vec2 WorldScale() const { return mParent ? mParent->WorldScale() * mPose.scale : mPose.scale; }
    const Affine& World() const {
        if (mWorldDirty) UpdateWorld();
        return mWorld;
    }
    Vec2 ToWorld(Vec2 localPoint) const { return World().Point(localPoint); }
    Vec2 ToLocal(Vec2 worldPoint) const { return World().Inverse().Point(worldPoint); }

    // The rectangle. Anchors and pivot run from (0, 0) at the bottom left to (1, 1), and start centred.

    Vec2 AnchoredPosition() const { return mPose.anchoredPosition; }
    void SetAnchoredPosition(Vec2 position);
    Vec2 AnchorMin() const { return mPose.anchorMin; }
    Vec2 AnchorMax() const { return mPose.anchorMax; }
    void SetAnchors(Vec2 min, Vec2 max);
    Vec2 Pivot() const { return mPose.pivot; }
    void SetPivot(Vec2 pivot);
    /// The size beyond the span of the anchors.
    Vec2 SizeDelta() const { return mPose.sizeDelta; }
    void SetSizeDelta(Vec2 sizeDelta);
    Vec2 Size() const { return mSize; }
    void SetSize(Vec2 size) { SetSizeDelta(size - AnchorSpan()); }
    void SetWidth(float width) { SetSize({width, mSize.y}); }
    void SetHeight(float height) { SetSize({mSize.x, height}); }
    /// Fills the parent's rectangle.
    void Stretch();
    Rect LocalRect() const { return {-mPose.pivot * mSize, (1.f - mPose.pivot) * mSize}; }
    Rect WorldBounds() const { return World().Bounds(LocalRect()); }

    // Tweens whose target is this node.

    Tween MoveTo(Vec2 worldPosition, float duration);
    Tween MoveXTo(float worldX, float duration);
    Tween MoveYTo(float worldY, float duration);
    Tween LocalMoveTo(Vec2 position, float duration);
    Tween LocalMoveXTo(float x, float duration);
    Tween LocalMoveYTo(float y, float duration);
    Tween AnchoredMoveTo(Vec2 position, float duration);
    /// A Catmull-Rom curve from where the node is through `points`, at an even speed.
    Tween PathTo(std::vector<Vec2> worldPoints, float duration);
    Tween LocalPathTo(std::vector<Vec2> points, float duration);
    Tween ScaleTo(Vec2 scale, float duration);
    Tween ScaleTo(float scale, float duration) { return ScaleTo(Vec2(scale), duration); }
    Tween RotateTo(float degrees, float duration, Turn turn = Turn::Shortest);
    Tween TiltTo(Vec2 degrees, float duration);
    Tween SizeDeltaTo(Vec2 sizeDelta, float duration);
    /// Springs out by `punch` and back, `vibrato` swings a second; `elasticity` is how far it swings the other way.
    Tween PunchScale(Vec2 punch, float duration, int vibrato = 10, float elasticity = 1);
    Tween PunchPosition(Vec2 punch, float duration, int vibrato = 10, float elasticity = 1);

private:
    friend class Scenes;
    friend class Template;

    struct Pose {
        Vec2 anchoredPosition{0}, sizeDelta{0}, anchorMin{0.5f}, anchorMax{0.5f}, pivot{0.5f}, scale{1}, tilt{0};
        float rotation = 0;
        float depth = 0;
    };

    explicit Node(std::string name) : mName(std::move(name)) {}

    template <class T>
    static std::vector<Ref<T>> Filter(const std::vector<Ref<Component>>& components) {
        std::vector<Ref<T>> found;
        for (const Ref<Component>& component : components) {
            if (Ref<T> cast = component.As<T>()) found.push_back(std::move(cast));
        }
        return found;
    }
    std::vector<Ref<Component>> AllComponents(bool withDescendants) const;
    template <class Notice>
    void Tell(Notice notice);

    /// A new last child that stays asleep until Reveal.
    Node& AddSleepingChild(std::string name);
    void Reveal();
    Component& Attach(std::unique_ptr<Component> component, bool wake);
    Node& CloneBelow(Node& parent, std::vector<std::pair<Component*, const Component*>>& copies) const;
    std::unique_ptr<Node> Detach();
    void RefreshActive();
    void SpreadActive(std::vector<Ref<Component>>& parentsFirst, std::vector<Ref<Component>>& childrenFirst);
    void ExpireTree();

    Vec2 AnchorPoint() const;
    Vec2 AnchorSpan() const;
    void RefreshSize();
    void MarkMoved();
    void UpdateWorld() const;

    std::string mName, mTag, mLayer;
    Node* mParent = nullptr;
    std::vector<std::unique_ptr<Node>> mChildren;
    std::vector<std::unique_ptr<Component>> mComponents;
    Pose mPose;
    Vec2 mSize{0};
    mutable Affine mWorld;
    mutable bool mWorldDirty = true;
    bool mActiveSelf = true;
    bool mActiveInHierarchy = false;
    bool mDoomed = false;
    bool mDying = false;
};

template <class T>
Ref<T> Component::GetComponent() const {
    return mNode->GetComponent<T>();
}

template <class Notice>
void Node::Tell(Notice notice) {
    for (std::size_t i = 0; i < mComponents.size(); ++i) notice(*mComponents[i]);
}

}  // namespace dusk
