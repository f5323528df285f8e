#pragma once

#include "engine/scene/Node.h"

namespace dusk {

/// Lifts a card's image, its first child, out of the slot that the card object itself never leaves, and lets it sink
/// back.
class CanBeDetached : public Component {
public:
    void Awake() override { mHandle = GetNode()->Child(0); }
    void Update() override { mDetached ? Follow() : Return(); }

    bool Detached() const { return mDetached; }
    void SetDetached(bool detached);

    /// Where the lifted image heads, in the world, and how large it grows.
    Vec2 DetachedPosition{0};
    float DetachedScale = 1;
    /// Rates of the way back and of the lift, per second.
    float attachTime = 10;
    float detachTime = 20;
    /// Makes the next return a snap.
    bool IsInstant = false;

private:
    void Follow();
    void Return();

    Ref<Node> mHandle;
    bool mDetached = false;
};

}  // namespace dusk
