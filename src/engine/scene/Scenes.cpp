/*
 * Holds the scene roots and drives component notices from the frame loop's phases. Schedule puts a
 * component in mTicking, StartNewcomers prunes that list and starts what is new, and Notify then
 * reaches those that are live and started. Doomed nodes are destroyed in the Destroy phase, where
 * buried objects are freed as well. Component code may add to these lists while they are walked,
 * so the loops go by index and read the size again each time.
 */
#include "engine/scene/Scenes.h"

#include "engine/core/FrameLoop.h"
#include "engine/core/Log.h"
#include "engine/core/Services.h"
#include "engine/scene/Template.h"

namespace dusk {
namespace {

Node* FirstActive(const Node& parent, const std::function<bool(const Node&)>& matches) {
    for (const auto& child : parent.ChildList()) {
        // An inactive node hides its whole subtree. The search goes depth first, and the parent
        // passed in is not tested itself.
        if (!child->IsActiveInHierarchy()) continue;
        if (matches(*child)) return child.get();
        if (Node* found = FirstActive(*child, matches)) return found;
    }
    return nullptr;
}

}  // namespace

Scenes::Scenes() {
    // The order matters: KeptScene is index 0 and ActiveScene index 1, and both must exist from
    // here on.
    AddScene("Kept");
    AddScene("");
    FrameLoop& loop = Service<FrameLoop>();
    loop.On(Phase::Start) += {this, &Scenes::StartNewcomers};
    loop.On(Phase::FixedUpdate) += {this, [this] { Notify(&Component::FixedUpdate); }};
    loop.On(Phase::Update) += {this, [this] { Notify(&Component::Update); }};
    loop.On(Phase::Animation) += {this, [this] { Notify(&Component::Animate); }};
    loop.On(Phase::LateUpdate) += {this, [this] { Notify(&Component::LateUpdate); }};
    loop.On(Phase::Destroy) += {this, &Scenes::DestroyDoomed};
}

Scenes::~Scenes() = default;

Node& Scenes::AddScene(std::string name) {
    Node& scene = *mScenes.emplace_back(new Node(std::move(name)));
    scene.RefreshActive();
    return scene;
}

Ref<Node> Scenes::Load(const std::string& name, const Template& content, SceneMode mode) {
    if (mode == SceneMode::Added) return content.Instantiate(&AddScene(name));
    DestroyScenesFrom(1);
    // Drops the added roots but keeps the active one, which is renamed and used again.
    mScenes.resize(2);
    ActiveScene().SetName(name);
    return content.Instantiate(&ActiveScene());
}

/// Empties the scenes but leaves their roots, so that a node made by a destruction notice has somewhere to be.
void Scenes::DestroyScenesFrom(std::size_t first) {
    for (std::size_t i = mScenes.size(); i-- > first;) {
        // A ref may have gone empty by its turn, since destroying one node can take others with
        // it.
        for (const Ref<Node>& node : mScenes[i]->Children()) {
            if (node) node->DestroyNow();
        }
    }
}

void Scenes::Unload(std::string_view name) {
    // Starts at 2, so the kept and active scenes can't be unloaded by name. Added scenes that
    // share the name all go.
    for (std::size_t i = 2; i < mScenes.size(); ++i) {
        if (mScenes[i]->Name() == name) mScenes[i]->Destroy();
    }
}

bool Scenes::IsLoaded(std::string_view name) const {
    return std::ranges::any_of(mScenes, [name](const auto& scene) { return scene->Name() == name; });
}

Ref<Node> Scenes::FindActive(const std::function<bool(const Node&)>& matches) const {
    for (const auto& scene : mScenes) {
        if (Node* found = FirstActive(*scene, matches)) return found;
    }
    return nullptr;
}

Ref<Node> Scenes::Find(std::string_view name) const {
    return FindActive([name](const Node& node) { return node.Name() == name; });
}

Ref<Node> Scenes::FindWithTag(std::string_view tag) const {
    return FindActive([tag](const Node& node) { return node.Tag() == tag; });
}

void Scenes::Shutdown() {
    // Everyone is told before anything is destroyed, so a quit handler can still reach other
    // nodes.
    for (std::size_t i = 0; i < mScenes.size(); ++i) {
        for (const Ref<Component>& component : mScenes[i]->AllComponents(true)) {
            if (component && component->mAwake) Guarded([&] { component->OnApplicationQuit(); });
        }
    }
    DestroyScenesFrom(0);
    DestroyDoomed();
}

void Scenes::Schedule(Component& component) {
    // The flag mirrors membership in mTicking. No duplicate check is made here: a second call
    // while it is set would double the component's notices.
    component.mScheduled = true;
    mTicking.emplace_back(&component);
}

void Scenes::StartNewcomers() {
    std::erase_if(mTicking, [](const Ref<Component>& component) {
        // Clearing the flag lets a component that went dormant be scheduled again later.
        if (component && !component->mLive) component->mScheduled = false;
        return !component || !component->mScheduled;
    });
    for (std::size_t i = 0; i < mTicking.size(); ++i) {
        Component* component = mTicking[i].Get();
        if (!component || !component->mLive || component->mStarted) continue;
        // Set before the call, so Start isn't run again if it fails. Components that Start
        // schedules are appended and started in this same pass.
        component->mStarted = true;
        Guarded([component] { component->Start(); });
    }
}

void Scenes::Notify(void (Component::*notice)()) {
    for (std::size_t i = 0; i < mTicking.size(); ++i) {
        Component* component = mTicking[i].Get();
        // One scheduled since the last Start phase is skipped until it has started.
        if (component && component->mLive && component->mStarted) Guarded([=] { (component->*notice)(); });
    }
}

void Scenes::DestroyDoomed() {
    for (std::size_t i = 0; i < mDoomed.size(); ++i) {
        if (Node* node = mDoomed[i].Get()) node->DestroyNow();
    }
    mDoomed.clear();
    std::erase_if(mScenes, [](const auto& scene) { return scene->mDying; });
    // The list is moved out first, so an object buried by a destructor lands in the fresh mGraves
    // and not in the vector being cleared.
    std::exchange(mGraves, {}).clear();
}

}  // namespace dusk
