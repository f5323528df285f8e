#include "playtest/runs/Restarter.h"

#include "engine/core/Log.h"

#include "player/state/GamePlayer.h"
#include "player/state/MapPointData.h"

namespace dusk {
namespace {

constexpr int kTurnsPerBlindDrop = 4000;
constexpr int kLongestFuse = 25;

/// The top window, and enough of the run to tell a boss's or a night's reward from any other.
std::string Screen() {
    const GamePlayer& player = GamePlayer::Instance();
    const int bosses = player.HasRun() ? player.BossCount() : 0;
    const bool isNight = player.UsingPointData() && player.UsingPointData()->IsDuplicateEndPoint;
    std::vector<std::string> windows = OpenWindows();
    std::erase_if(windows, [](const std::string& name) { return name.starts_with("Player") || name == "TipsUI"; });
    return fmt::format("chapter {} bosses {}{}: {}", player.GameLevel(), bosses, isNight ? " night" : "",
                       windows.empty() ? "" : windows.back());
}

/// After a boss's fall, and from the last blow to the settlement.
bool IsRareMoment() {
    const GamePlayer& player = GamePlayer::Instance();
    if (!player.HasRun()) return false;
    return player.BossCount() >= player.GameLevel() || player.IsRunPassed || player.IsCleanOldMapWindow;
}

}  // namespace

bool Restarter::IsDue(Bot& bot) {
    const std::string screen = Screen();
    const int odds = mHit.contains(screen) ? 300 : IsRareMoment() ? 3 : 16;
    if (std::exchange(mScreen, screen) != screen && mFuse == 0 && bot.Pick(odds) == 0) {
        mHit.insert(screen);
        mFuse = 1 + bot.Pick(1 + bot.Pick(kLongestFuse));
    }
    const bool hasBurnt = mFuse > 0 && --mFuse == 0;
    if (!hasBurnt && bot.Pick(kTurnsPerBlindDrop) != 0) return false;
    bot.Step(bot.Pick(4));
    Log::Debug("dropping the game at {}", Screen());
    return true;
}

}  // namespace dusk
