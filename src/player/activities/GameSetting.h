#pragma once

#include <string>

namespace dusk {

/// What is fixed when the game is built. Reached as `GameManager::Instance().setting`.
struct GameSetting {
    int FPS = 30;
    // The fan of cards in the hand.
    float HandCardMaxAngle = 10;
    float HandCardMinAngle = 5;
    float HandCardRadius = 10;
    std::string GameVersionName = "1.0.0";
    int GameVersionCode = 1;
};

}  // namespace dusk
