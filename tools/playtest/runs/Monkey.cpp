/*
 * Sends stray input between the bot's own moves, to reach states that orderly play would not.
 * Jostle acts before a move and FollowUp right after one, while Loiters holds the move back.
 * Targets and odds are drawn through the bot, and buttons that would end a turn or a run are
 * mostly spared.
 */
#include "playtest/runs/Monkey.h"

#include "engine/input/HitTest.h"
#include "player/activities/Activities.h"
#include "player/activities/GameManager.h"

namespace dusk {
namespace {

Vec2 Anywhere(Bot& bot) {
    const Vec2 screen = bot.Machine().ScreenSize();
    return {bot.Pick(static_cast<int>(screen.x)), bot.Pick(static_cast<int>(screen.y))};
}

/// The chance, in percent, that the monkey dares touch a point. It is shy of what would cut its run short.
int Daring(Vec2 point) {
    const Hit hit = HitTest(point);
    const Ref<Node> button = hit ? PressReceiver(hit.node) : nullptr;
    if (!button) return 100;
    const std::string& name = button->Name();
    if (name == "BtnGiveupGame" || name.starts_with("BtnNewGame")) return 1;
    return name == "BtnEndOfRound" || name == "AbandonBtn_Award" ? 8 : 100;
}

void Tap(Bot& bot, Vec2 point) {
    if (bot.Chance(Daring(point))) bot.TapAt(point);
}

/// Mostly something that listens, since most of the screen does not.
Vec2 Target(Bot& bot) {
    const std::vector<Ref<Node>> nodes = bot.Chance(70) ? TappableNodes() : std::vector<Ref<Node>>();
    if (nodes.empty()) return Anywhere(bot);
    // The fallback is evaluated even when a tap point is found, so its two picks are drawn either
    // way.
    return FindTapPoint(nodes[bot.Pick(static_cast<int>(nodes.size()))]).value_or(Anywhere(bot));
}

}  // namespace

void Jostle(Bot& bot, int idleTurns) {
    // The chance is 8 percent right after a move, 28 after 20 idle turns, and stays at 60 from 52
    // on.
    if (!bot.Chance(std::min(8 + idleTurns, 60))) return;
    const Vec2 point = Target(bot);
    // Covers the press and the drag as well. Tap asks again, so a double tap on a shy button is
    // rarer still.
    if (!bot.Chance(Daring(point))) return;
    switch (bot.Pick(5)) {
        case 0: return bot.TapAt(point);
        case 1: Tap(bot, point); return Tap(bot, point);
        case 2: Tap(bot, point); return Tap(bot, Target(bot));
        case 3:
            bot.Press(point);
            bot.Step(bot.Pick(90));
            return bot.Release();
        default: return bot.DragFrom(point, Anywhere(bot));
    }
}

bool Loiters(Bot& bot) {
    const GameManager& game = GameManager::Instance();
    return (game.IsCurrent<LoginActivity>() || game.IsCurrent<TrainActivity>()) && bot.Chance(92);
}

void FollowUp(Bot& bot) {
    if (!bot.Chance(IsWindowOpen("CardWorldUI") ? 5 : 35)) return;
    const Vec2 last = bot.Pointer();
    // The nested pick favours short waits: the inner one sets a bound, and the outer one stays
    // within it, at 39 steps at most.
    bot.Step(bot.Pick(1 + bot.Pick(40)));
    Tap(bot, bot.Chance(40) ? last : Target(bot));
}

}  // namespace dusk
