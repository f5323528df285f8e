#pragma once

#include "engine/ui/CanvasGroup.h"

namespace dusk {

/// One card back, which flies from the discard pile to the draw pile at a reshuffle.
class DiscardUIController : public Component {
public:
    void Init() { mRoot = GetNode()->Find("Root")->GetComponent<CanvasGroup>(); }
    /// Turns clear at once, and is switched off when its trail has faded.
    void DelayHide();
    /// Opaque and switched off.
    void Reset();

private:
    Ref<CanvasGroup> mRoot;
    RoutineHandle mHide;
};

}  // namespace dusk
