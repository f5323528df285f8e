#pragma once

#include <optional>
#include <vector>

#include "engine/scene/Node.h"

namespace dusk {

/// A box in the world that can be tapped while it is enabled; windows take a tap first.
/// Attributes: `size` (else the node's rectangle) and `offset`, in the node's units; `trigger`.
class BoxCollider2D : public Component {
public:
    /// The enabled colliders.
    static const std::vector<Ref<BoxCollider2D>>& All();

    void Load(Attributes& attributes) override;
    void CopyState(const Component& original) override;

    Rect LocalBox() const;
    Rect WorldBounds() const { return GetNode()->World().Bounds(LocalBox()); }
    bool Contains(Vec2 worldPoint) const;

    std::optional<Vec2> size;
    Vec2 offset{0};
    /// Tells its node's `ITriggerHandler`s of each collider that comes to overlap it.
    bool isTrigger = false;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    struct Registry;

    void FindNewcomers();

    std::vector<Ref<BoxCollider2D>> mInside;
};

class ITriggerHandler {
public:
    virtual ~ITriggerHandler() = default;
    /// In a fixed step.
    virtual void OnTriggerEnter2D(BoxCollider2D& other) = 0;
};

}  // namespace dusk
