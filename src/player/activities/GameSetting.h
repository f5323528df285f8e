#pragma once

#include <boost/describe/class.hpp>
#include <string>

namespace dusk {

/// The asset "GameSetting", over these defaults. Reached as `GameManager::Instance().setting`.
struct GameSetting {
    int FPS = 30;
    // The fan of cards in the hand.
    float HandCardMaxAngle = 10;
    float HandCardMinAngle = 5;
    float HandCardRadius = 10;
    std::string GameVersionName = "1.0.0";
    int GameVersionCode = 1;
};
BOOST_DESCRIBE_STRUCT(GameSetting, (),
                      (FPS, HandCardMaxAngle, HandCardMinAngle, HandCardRadius, GameVersionName, GameVersionCode))

}  // namespace dusk
