#include "battle/view/cards/HandCardPositioning.h"

#include "battle/view/VisualManager.h"
#include "battle/view/cards/CardWorldUICtrl.h"
#include "player/activities/GameManager.h"

namespace dusk {
namespace {

/// A card's frame reaches this far beyond its face, in pixels of the face, for its shadow.
constexpr float kFrameMargin = 10;
/// Neighbours stand no further apart than this many card widths.
constexpr float kMostSpread = 0.95f;
/// Degrees of the outer cards' lean at most: more, and the foot of their names would drop below the screen's edge.
constexpr float kMostLean = 4;

/// Degrees between neighbours: the settings' step as the hand fills, narrowed so that the outer cards, tilted, stay
/// within the hand's reach, and so that a small hand does not stand apart.
float Step(int cards) {
    const GameSetting& setting = GameManager::Instance().setting;
    const float fullness = Clamp01(static_cast<float>(cards) / VisualManager::Instance().MaxCardsInHand);
    const float step = Lerp(setting.HandCardMaxAngle, setting.HandCardMinAngle, fullness);
    if (cards < 2) return step;

    const CardWorldUICtrl& window = CardWorldUICtrl::Current();
    const Affine world = window.HandRegion->World();
    const Vec2 half =
        (VisualManager::Instance().CardSize / 2.f + kFrameMargin) * Vec2(glm::length(world.x), glm::length(world.y));
    const Rect reach = window.HandReach->WorldBounds();
    const float top = window.HandRegion->Position().x;
    const float room = std::min(reach.max.x - top, top - reach.min.x);
    // The outer card's box reaches R sin t + w cos t + h sin t, which is r sin(t + a) with r and a as below.
    const float radius = setting.HandCardRadius;
    const float longest = std::hypot(radius + half.y, half.x);
    const float outer = std::asin(std::clamp(room / longest, -1.f, 1.f)) - std::atan2(half.x, radius + half.y);
    const float fitting = std::min(glm::degrees(std::max(outer, 0.f)), kMostLean) * 2 / static_cast<float>(cards - 1);
    const float apart = glm::degrees(std::asin(std::min(1.f, kMostSpread * 2 * half.x / radius)));
    return std::min({step, fitting, apart});
}

/// Degrees to the right of upright.
float Lean(int index, int cards) { return Step(cards) * (index - (cards - 1) / 2.f); }

}  // namespace

Vec2 DefaultHandCardPositioning::PositionPlayer(int index, int cards) const {
    const float lean = glm::radians(Lean(index, cards));
    const Vec2 top = CardWorldUICtrl::Current().HandRegion->Position();
    return top + GameManager::Instance().setting.HandCardRadius * Vec2(std::sin(lean), std::cos(lean) - 1);
}

float DefaultHandCardPositioning::RotationPlayer(int index, int cards) const {
    return VisualManager::Instance().FlippedOn - Lean(index, cards);
}

Vec2 DefaultHandCardPositioning::CenterPositionPlayer(int index, int totalCount, float spacing) const {
    return {VisualManager::Instance().CardSize.x * ((totalCount - 1) / 2.f - index) + spacing, 0};
}

float DefaultHandCardPositioning::NextCardLeft(int cards, float height) const {
    if (cards < 2) return INFINITY;
    const Affine world = CardWorldUICtrl::Current().HandRegion->World();
    const Vec2 scale(glm::length(world.x), glm::length(world.y));
    const auto place = [&](int index) {
        return Affine::From(PositionPlayer(index, cards), RotationPlayer(index, cards), scale);
    };
    // Every card stands one step of the fan from its neighbour, so the first two stand for every pair.
    const Affine next = place(0).Inverse() * place(1);
    const Vec2 half = VisualManager::Instance().CardSize / 2.f + kFrameMargin;
    const Vec2 foot = next.Point(-half), head = next.Point({-half.x, half.y});
    return foot.x + (head.x - foot.x) * (height - foot.y) / (head.y - foot.y);
}

}  // namespace dusk
