#pragma once

namespace dusk {

/// A topic of the tutorial. The numbers are stored in the profile.
enum class GuideTopic {
    Setting = 0,  ///< The whole tutorial, asked for from the pause window; never recorded as seen.
    FirstMission = 1,
    FirstBoxEvent = 2,
    PlayerState = 3,
    CardState = 4,
    BossState = 5,
};

}  // namespace dusk
