#pragma once

namespace dusk {

/// Lets the framework and the tables read the player's language, sound flag and run from `GamePlayer`.
void InstallPlayerContext();

}  // namespace dusk
