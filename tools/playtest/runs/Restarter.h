#pragma once

#include <set>
#include <string>

#include "playtest/runs/Bot.h"

namespace dusk {

/// Chooses the moments at which the game is dropped. By the clock alone nearly all would fall in battles, so it also
/// aims at each screen of each chapter, and seldom twice at the same.
class Restarter {
public:
    /// Call it once a turn. When true, it has run the game on to the frame at which to drop it.
    bool IsDue(Bot& bot);

private:
    std::string mScreen;
    std::set<std::string> mHit;
    /// Turns until the drop that has been aimed; 0 for none.
    int mFuse = 0;
};

}  // namespace dusk
