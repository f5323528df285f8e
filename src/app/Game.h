#pragma once

namespace dusk {

/// Wires the layers together and loads the start scene, which boots the game. Call it once for each `Application`.
void StartGame();

}  // namespace dusk
