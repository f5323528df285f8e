#pragma once

#include <concepts>
#include <memory>
#include <string_view>
#include <type_traits>

#include "engine/core/Ref.h"
#include "engine/routine/Routine.h"

namespace dusk {

class Attributes;
class Drawable;
class Node;
struct Element;

/// A behaviour or look of a node. Include Node.h to use one.
///
/// The first time its node is active in the hierarchy it gets Awake, then OnEnable. Where a whole tree comes alive,
/// children wake before their parents and all wake before any is enabled. Start comes before its first update.
class Component : public Object {
public:
    /// Never null, from Load on.
    Node* GetNode() const { return mNode; }

    bool IsEnabled() const { return mEnabled; }
    void SetEnabled(bool enabled);
    /// Between OnEnable and OnDisable.
    bool IsActiveAndEnabled() const { return mLive; }

    /// Short for the same call on the node.
    void SetActive(bool active) const;
    template <class T>
    Ref<T> GetComponent() const;

    /// The routine stops when this component is destroyed; being disabled does not stop it.
    RoutineHandle StartRoutine(Routine routine) { return dusk::StartRoutine(std::move(routine), this); }

    /// Reads the template's attributes. The whole tree exists by then, and nothing in it is awake.
    /// The content check calls it too, so it must have no effect outside the tree.
    virtual void Load(Attributes& attributes) {}
    /// A clone is loaded from the same template and then takes over here what `original` has changed since.
    virtual void CopyState(const Component& original) {}

    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    virtual void FixedUpdate() {}
    virtual void Update() {}
    /// Between the tweens and the late updates.
    virtual void Animate() {}
    virtual void LateUpdate() {}
    virtual void OnDisable() {}
    /// Only for a component that woke.
    virtual void OnDestroy() {}
    virtual void OnApplicationQuit() {}

    // These four also reach a component that is not awake.
    virtual void OnResized() {}
    /// This node or one above it has a new parent.
    virtual void OnParentChanged() {}
    /// A child came, went, changed place or was switched on or off.
    virtual void OnChildrenChanged() {}
    virtual void OnChildResized(Node& child) {}

    /// Spares the drawing walk a dynamic_cast for each component.
    virtual Drawable* AsDrawable() { return nullptr; }

    template <class T, class... Args>
    static std::unique_ptr<T> Make(Args&&... args);

private:
    friend class Node;
    friend class Scenes;
    friend class Template;
    using Factory = std::unique_ptr<Component> (*)();

    void Wake();
    void RefreshLive();
    void Retire();

    Node* mNode = nullptr;
    Factory mFactory = nullptr;
    std::shared_ptr<const Element> mSource;
    bool mTicks = true;
    bool mEnabled = true;
    bool mAwake = false;
    bool mLive = false;
    bool mStarted = false;
    bool mScheduled = false;
    bool mRetired = false;
};

/// A component that overrides none of the per-frame notices, and so costs nothing per frame.
template <class T>
concept IdleComponent = requires {
    { &T::Start } -> std::same_as<void (Component::*)()>;
    { &T::FixedUpdate } -> std::same_as<void (Component::*)()>;
    { &T::Update } -> std::same_as<void (Component::*)()>;
    { &T::Animate } -> std::same_as<void (Component::*)()>;
    { &T::LateUpdate } -> std::same_as<void (Component::*)()>;
};

template <class T, class... Args>
std::unique_ptr<T> Component::Make(Args&&... args) {
    auto made = std::make_unique<T>(std::forward<Args>(args)...);
    Component& component = *made;
    component.mTicks = !IdleComponent<T>;
    if constexpr (std::is_default_constructible_v<T>) {
        component.mFactory = []() -> std::unique_ptr<Component> { return Make<T>(); };
    }
    return made;
}

/// The tags that templates may use. Filled before main and constant afterwards.
namespace ComponentTags {
using Factory = std::unique_ptr<Component> (*)();
bool Register(std::string_view tag, Factory factory);
Factory Find(std::string_view tag);
}  // namespace ComponentTags

/// In a component's .cpp, inside the namespace: makes `<Tag/>` create a Class.
#define DUSK_COMPONENT_AS(Class, Tag)                                                    \
    [[maybe_unused]] static const bool kRegistered##Tag = dusk::ComponentTags::Register( \
        #Tag, []() -> std::unique_ptr<dusk::Component> { return dusk::Component::Make<Class>(); })
#define DUSK_COMPONENT(Class) DUSK_COMPONENT_AS(Class, Class)

}  // namespace dusk
