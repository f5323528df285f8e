/*
 * Clones a reward item into this window and lets the clone fly to the origin while the original
 * stays put.
 */
#include "progression/windows/rewards/GetReward.h"

#include "battle/view/faces/SeekCardSelectEffect.h"
#include "framework/core/WindowDef.h"

namespace dusk {

GetReward::GetReward() : BaseUI(WindowDef::GetRward, PanelType::PanelTips) {}

void GetReward::PlayReward(const Ref<Node>& reward) {
    const Ref<Node> copy = reward->Clone(GetNode());
    // The clone has a new parent, so it is placed over the original before it flies.
    copy->SetPosition(reward->Position());
    SeekCardSelectEffect::Fly(copy, Vec2(0));
}

}  // namespace dusk
