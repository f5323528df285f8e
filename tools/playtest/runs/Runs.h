#pragma once

#include <iosfwd>

#include "playtest/runs/Bot.h"

namespace dusk {

/// What `playtest runs` was asked to play.
struct RunPlan {
    std::pair<std::uint32_t, std::uint32_t> seeds{1, 1};
    std::string policy = "greedy";
    /// Drops the game at random frames and continues from the store.
    bool restarts = false;
    /// Starts from a profile that holds every tarot, upgraded.
    bool allTarots = false;
    /// Makes the hero so strong that careless play also sees the last chapter.
    bool sturdy = false;
    /// Where to put a picture of each new screen; empty draws nothing.
    std::filesystem::path shots;
};

/// Plays each seed from the home screen to the home screen. Writes a line per run and a last one with the totals.
/// True when no run got stuck or met a fault.
bool PlayRuns(const RunPlan& plan, Driver::Options options, std::ostream& out);

}  // namespace dusk
