#include "battle/view/cards/HandCardPositioning.h"

#include "battle/view/VisualManager.h"
#include "battle/view/cards/CardWorldUICtrl.h"
#include "player/activities/GameManager.h"

namespace dusk {
namespace {

/// Degrees to the right of upright.
float Lean(int index, int cards) {
    const GameSetting& setting = GameManager::Instance().setting;
    const float fullness = Clamp01(static_cast<float>(cards) / VisualManager::Instance().MaxCardsInHand);
    return Lerp(setting.HandCardMaxAngle, setting.HandCardMinAngle, fullness) * (index - (cards - 1) / 2.f);
}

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

}  // namespace dusk
