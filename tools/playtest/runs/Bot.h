#pragma once

#include <random>

#include "playtest/Driver.h"

namespace dusk {

enum class Policy { Greedy, Random, Monkey };

/// Plays the game through the screen. Each area teaches it its windows in a file of runs/:
///
///     DUSK_BOT_MOVE(ShopUI) {
///         if (bot.IsGreedy() && CannotAffordAnything()) return bot.TryTap("BtnBack");
///         return bot.TryTapAny("ShopUI/BtnBuy") || bot.TryTap("BtnBack");
///     }
///
/// A move does at most one small thing and says whether it did; it is asked again a few frames later. The open windows
/// are asked from the top down until one acts, and then the scene moves. Since the game may be restarted or jostled
/// between any two moves, a move keeps no memory: it decides from the screen and the game's state alone.
class Bot : public Driver {
public:
    using Move = bool (*)(Bot&);

    /// An empty `window` makes a scene move.
    static bool Register(std::string_view window, Move move);

    Bot(const Options& options, Policy policy) : Driver(options), mPolicy(policy), mChoices(options.seed) {}

    /// Makes one move, if there is one to make now.
    bool Play();

    /// Otherwise any legal move will do. Between its antics the monkey plays to win, so that it gets far.
    bool IsGreedy() const { return mPolicy != Policy::Random; }
    /// The bot's own random source; the game's must be left alone.
    std::mt19937& Choices() { return mChoices; }
    /// From 0 to `count` - 1.
    int Pick(int count) { return static_cast<int>(mChoices() % count); }
    bool Chance(int percent) { return Pick(100) < percent; }

    /// These tap only what a tap would reach at this moment, and never wait.
    bool TryTap(const Ref<Node>& node);
    /// The first reachable node that the query names.
    bool TryTap(std::string_view query);
    /// One of the reachable nodes at random.
    bool TryTapAny(std::string_view query) { return TryTapAny(FindNodes(query)); }
    bool TryTapAny(std::vector<Ref<Node>> nodes);
    /// `by` is in pixels of a screen 1080 high, with y upwards.
    bool TryDrag(const Ref<Node>& node, Vec2 by);

private:
    Policy mPolicy;
    std::mt19937 mChoices;
};

#define DUSK_BOT_MOVE_FOR(Name, window)                                                       \
    static bool Move##Name(dusk::Bot& bot);                                                   \
    [[maybe_unused]] static const bool kMove##Name = dusk::Bot::Register(window, Move##Name); \
    static bool Move##Name(dusk::Bot& bot)

/// The move for the window of that name.
#define DUSK_BOT_MOVE(Window) DUSK_BOT_MOVE_FOR(Window, #Window)
/// A move on a scene. It is asked everywhere, so it first looks whether its scene is there.
#define DUSK_BOT_SCENE_MOVE(Name) DUSK_BOT_MOVE_FOR(Name, "")

}  // namespace dusk
