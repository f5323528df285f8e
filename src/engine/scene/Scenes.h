#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/Node.h"

namespace dusk {

class Template;

enum class SceneMode { Alone, Added };

/// Owns every node and gives components their per-frame notices. Reached with `Service<Scenes>()`.
/// A scene is a hidden root node; its children are the top-level nodes.
class Scenes : public Object {
public:
    Scenes();
    ~Scenes() override;

    /// Builds the tree as a scene. Alone, it first destroys all others but the kept one, and becomes the active scene.
    /// Returns the template's root node.
    Ref<Node> Load(const std::string& name, const Template& content, SceneMode mode = SceneMode::Alone);
    /// Destroys an added scene at the end of the frame.
    void Unload(std::string_view name);
    bool IsLoaded(std::string_view name) const;

    /// Where nodes without a parent are made.
    Node& ActiveScene() { return *mScenes[1]; }
    Node& KeptScene() { return *mScenes[0]; }
    /// The kept scene, the active one, then the added ones.
    const std::vector<std::unique_ptr<Node>>& All() const { return mScenes; }

    /// These look at active nodes only.
    Ref<Node> Find(std::string_view name) const;
    Ref<Node> FindWithTag(std::string_view tag) const;
    template <class T>
    Ref<T> FindComponent() const {
        const Ref<Node> node = FindActive([](const Node& each) { return static_cast<bool>(each.GetComponent<T>()); });
        return node ? node->GetComponent<T>() : nullptr;
    }

    /// Tells every component that the application quits, then destroys all nodes.
    void Shutdown();

private:
    friend class Component;
    friend class Node;
    friend class Template;

    /// An empty parent means the active scene; a destroyed one is a fault.
    Node& OrActiveScene(const Ref<Node>& parent) {
        return parent || parent.GetLifetime().HasEnded() ? *parent : ActiveScene();
    }
    Node& AddScene(std::string name);
    void DestroyScenesFrom(std::size_t first);
    Ref<Node> FindActive(const std::function<bool(const Node&)>& matches) const;
    void Schedule(Component& component);
    void StartNewcomers();
    void Notify(void (Component::*notice)());
    /// Memory is freed only at the frame's end, since the destroyed object's own method may still be running.
    void Bury(std::unique_ptr<Object> object) { mGraves.push_back(std::move(object)); }
    void DestroyDoomed();

    std::vector<std::unique_ptr<Node>> mScenes;
    std::vector<Ref<Component>> mTicking;
    std::vector<Ref<Node>> mDoomed;
    std::vector<std::unique_ptr<Object>> mGraves;
};

}  // namespace dusk
