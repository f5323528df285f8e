/*
 * Passes a click on to `onClick`, unless the button is not interactable.
 */
#include "engine/ui/Button.h"

namespace dusk {

DUSK_COMPONENT(Button);

void Button::OnPointerClick(const PointerEvent&) {
    if (IsInteractable()) onClick();
}

}  // namespace dusk
