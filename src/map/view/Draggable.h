#pragma once

#include "engine/input/PointerEvent.h"
#include "engine/scene/Node.h"

namespace dusk {

/// Lets the player drag a panel that is larger than the screen, as far as its edges.
class Draggable : public Component, public IDragHandler {
public:
    void Start() override;
    void OnBeginDrag(const PointerEvent& event) override { startPos = event.position; }
    void OnDrag(const PointerEvent& event) override;
    void OnEndDrag(const PointerEvent&) override { InitPos(); }

private:
    bool ISDrag() const;
    void InitPos();

    /// How far the panel may move from the centre.
    Vec2 mReach{0};
    Vec2 startPos{0};
};

}  // namespace dusk
