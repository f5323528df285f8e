#pragma once

#include <optional>
#include <set>
#include <string>

#include "player/state/GameFormatData.h"
#include "player/state/PlayerFormatData.h"

namespace dusk {

/// Follows what the game stores through a run, and logs a fault when something saved is lost or something is paid
/// twice.
class Ledger {
public:
    /// Call it between moves, while the game runs.
    void Audit();

private:
    void ReadStore();
    void Compare(const GameFormatData& profile, const std::optional<PlayerFormatData>& run);
    void CheckLoadedRun() const;

    std::string mProfileText, mRunText;
    std::optional<GameFormatData> mProfile;
    std::optional<PlayerFormatData> mRun;
    /// Where the last battle was fought.
    std::string mBattlefield;
    bool mInBattle = false;
    /// The places that a save has recorded as played, and those of them from before the last visit home.
    std::set<std::string> mPlayed, mClosed;
};

}  // namespace dusk
