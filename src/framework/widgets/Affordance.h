#pragma once

#include "engine/scene/Node.h"

namespace dusk {

/// Gives a kit button that the player cannot pay for the kit's muted face and a quiet label, or its own look back. It
/// stays tappable, since a tap on it says what is missing or opens the shop.
void ShowAffordable(const Ref<Node>& button, bool affordable);

}  // namespace dusk
