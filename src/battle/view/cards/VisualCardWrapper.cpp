/*
 * Looks up the parts of a card object once, so that later code can use them without searching the
 * node again.
 */
#include "battle/view/cards/VisualCardWrapper.h"

#include "battle/view/cards/CanBeDetached.h"
#include "battle/view/cards/CardEffect.h"
#include "battle/view/cards/CardTouch.h"
#include "battle/view/cards/CardUIController.h"

namespace dusk {

VisualCardWrapper::VisualCardWrapper(const Ref<Node>& object) : node(object) {
    // With no object the members keep their empty defaults, the same state as a default-made
    // wrapper.
    if (!object) return;
    cardUI = object->GetComponent<CardUIController>();
    cardEffect = object->GetComponent<CardEffect>();
    cardSound = object->GetComponent<CardSound>();
    detached = object->GetComponent<CanBeDetached>();
    canBeUsed = object->GetComponent<CanBeUsed>();
}

}  // namespace dusk
