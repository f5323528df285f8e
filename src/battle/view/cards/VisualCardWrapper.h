#pragma once

#include "engine/scene/Node.h"

namespace dusk {

class CanBeDetached;
class CanBeUsed;
class CardEffect;
class CardSound;
class CardUIController;

/// The parts of one card object. All read as empty once it is gone.
struct VisualCardWrapper {
    VisualCardWrapper() = default;
    explicit VisualCardWrapper(const Ref<Node>& object);

    Ref<Node> node;
    Ref<CardUIController> cardUI;
    Ref<CardEffect> cardEffect;
    Ref<CardSound> cardSound;
    Ref<CanBeDetached> detached;
    Ref<CanBeUsed> canBeUsed;
};

}  // namespace dusk
