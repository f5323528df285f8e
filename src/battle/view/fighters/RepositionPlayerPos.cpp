/*
 * Offers a named place in a backdrop to the current battle stage on waking, and moves a fighter by
 * shifting the place's parent, so everything under that parent moves along.
 */
#include "battle/view/fighters/RepositionPlayerPos.h"

#include "battle/view/BattleStage.h"
#include "engine/scene/Attributes.h"

namespace dusk {

DUSK_COMPONENT(RepositionPlayerPos);

void RepositionPlayerPos::Load(Attributes& attributes) { attributes.Require("NodeName", NodeName); }

void RepositionPlayerPos::Awake() {
    if (const Ref<BattleStage> stage = BattleStage::Current()) stage->RepositionRootAnchor(NodeName, {this, *this});
}

void RepositionPlayerPos::MovePositionByDelta(Vec2 delta) {
    const Ref<Node> stage = GetNode()->Parent();
    stage->SetPosition(stage->Position() + delta);
}

}  // namespace dusk
