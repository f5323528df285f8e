/*
 * Moves a panel with the pointer and clamps its position after each step. The reach is worked out
 * once in `Start`, and `startPos` is carried forward so that each event adds just the latest
 * movement.
 */
#include "map/view/Draggable.h"

#include "engine/core/Services.h"
#include "engine/scene/Scenes.h"
#include "engine/ui/Canvas.h"

namespace dusk {

DUSK_COMPONENT(Draggable);

void Draggable::Start() {
    const Ref<Node> canvas = Service<Scenes>().FindWithTag("tagUICanvas");
    const Ref<CanvasScaler> scaler = canvas ? canvas->GetComponent<CanvasScaler>() : nullptr;
    const Vec2 screen = scaler ? scaler->referenceResolution : CanvasScaler().referenceResolution;
    // Half the excess on each axis: 2400 wide on a 1920 screen may move 240 either way. A smaller
    // panel gets 0.
    mReach = glm::max((GetNode()->Size() - screen) / 2.f, Vec2(0));
}

void Draggable::OnDrag(const PointerEvent& event) {
    if (ISDrag()) {
        GetNode()->SetLocalPosition(GetNode()->LocalPosition() + event.position - startPos);
        startPos = event.position;
    }
    InitPos();
}

bool Draggable::ISDrag() const {
    const Vec2 offset = glm::abs(GetNode()->LocalPosition());
    return offset.x <= mReach.x && offset.y <= mReach.y;
}

void Draggable::InitPos() { GetNode()->SetLocalPosition(glm::clamp(GetNode()->LocalPosition(), -mReach, mReach)); }

}  // namespace dusk
