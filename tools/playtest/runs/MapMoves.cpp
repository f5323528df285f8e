#include "player/state/GamePlayer.h"
#include "playtest/Map.h"
#include "playtest/runs/Bot.h"

namespace dusk {
namespace {

/// How much a sensible player wants to go there: to grow stronger while healthy, and to rest when hurt.
int Appeal(const MapPointData& point) {
    GamePlayer& player = GamePlayer::Instance();
    const int health = 100 * player.HP.Value() / std::max(1, player.GetMaxHP());
    const bool leadsToElite = point.GetPointType() == MapPointType::Branch ||
                              (point.DuplicateEventInfo && point.CurEventType == EventEnum::Monster &&
                               point.DuplicateEventInfo->EventTypeID > 0);
    if (leadsToElite) return health >= 80 ? 85 : 0;
    if (point.IsDuplicateEndPoint) return 50;

    switch (point.CurEventType) {
        case EventEnum::Monster: return health - 25;
        case EventEnum::Camping: return 150 - health;
        case EventEnum::Spring: return 120 - health;
        case EventEnum::Box: return 90;
        case EventEnum::Merchant: return std::min(90, player.Gold.Value() / 2);
        case EventEnum::Forging: return 65;
        default: return 50;
    }
}

bool WalkOn(Bot& bot, std::vector<ShownPoint> points) {
    if (points.empty()) return false;
    std::ranges::shuffle(points, bot.Choices());
    const auto appeal = [](const ShownPoint& point) { return Appeal(*point.data); };
    return bot.TryTap(bot.IsGreedy() ? std::ranges::max(points, {}, appeal).node : points.front().node);
}

}  // namespace

DUSK_BOT_MOVE(DuplicatePointUI) { return WalkOn(bot, OpenPoints()); }

DUSK_BOT_SCENE_MOVE(Map) {
    if (!FindNode("MapCamera")) return false;
    std::vector<ShownPoint> points = OpenPoints();
    // Only now and then, since the tower stays open after a mission that was turned down.
    const bool visitsTower = !points.empty() && GamePlayer::Instance().CanChallengeBabelTower() && bot.Chance(30);
    return (visitsTower && bot.TryTap("TheTowerOfBabel")) || WalkOn(bot, std::move(points));
}

}  // namespace dusk
