#pragma once

namespace dusk {

class Node;

/// Draws a control that still answers a tap, but whose action cannot go ahead yet (nothing is chosen, or the player
/// has too little to pay), in a muted grey; its tap still explains why, or opens the shop.
void ShowReady(Node& control, bool ready);
bool LooksReady(const Node& control);

}  // namespace dusk
