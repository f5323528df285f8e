/*
 * Keeps the moves in a table keyed by window name, asks them one after another until one acts, and
 * carries out their taps and drags. Input is sent only if FindTapPoint finds a point on the node;
 * otherwise the Try methods return false, and a move can try something else.
 */
#include "playtest/runs/Bot.h"

#include <map>

#include "framework/windows/TransitionPlayer.h"

namespace dusk {
namespace {

std::multimap<std::string_view, Bot::Move>& Moves() {
    // Built on first use, because Register runs from static initializers in other source files,
    // whose order is not fixed.
    static std::multimap<std::string_view, Bot::Move> moves;
    return moves;
}

}  // namespace

bool Bot::Register(std::string_view window, Move move) {
    Moves().emplace(window, move);
    return true;
}

bool Bot::Play() {
    if (TransitionPlayer::Instance().IsPlaying()) return false;
    std::vector<std::string> places = OpenWindows();
    std::ranges::reverse(places);
    // The empty name matches the scene moves, which are thus asked last.
    places.emplace_back();
    for (const std::string& place : places) {
        for (auto [move, end] = Moves().equal_range(place); move != end; ++move) {
            if (move->second(*this)) return true;
        }
    }
    return false;
}

bool Bot::TryTap(const Ref<Node>& node) {
    const std::optional<Vec2> point = node ? FindTapPoint(node) : std::nullopt;
    if (point) TapAt(*point);
    return point.has_value();
}

bool Bot::TryTap(std::string_view query) {
    return std::ranges::any_of(FindNodes(query), [this](const Ref<Node>& node) { return TryTap(node); });
}

bool Bot::TryTapAny(std::vector<Ref<Node>> nodes) {
    std::ranges::shuffle(nodes, mChoices);
    return std::ranges::any_of(nodes, [this](const Ref<Node>& node) { return TryTap(node); });
}

bool Bot::TryDrag(const Ref<Node>& node, Vec2 by) {
    const std::optional<Vec2> point = node ? FindTapPoint(node) : std::nullopt;
    if (point) DragBy(*point, by);
    return point.has_value();
}

}  // namespace dusk
