/*
 * Sets up the battle on entering, going to LoginActivity if that fails, and has the stage clear
 * out on leaving.
 */
#include "battle/view/BattleStage.h"
#include "engine/core/Log.h"
#include "player/activities/Activities.h"
#include "player/activities/GameManager.h"

namespace dusk {

void BattleActivity::OnEnter(const IActivity*) {
    if (BattleStage::Current()->PrepareColosseum()) return;
    Log::Error("the battle could not be set up");
    GameManager::Instance().ChangeActivity<LoginActivity>();
}

void BattleActivity::OnLeave(const IActivity&) {
    // There may be no stage to leave.
    if (const Ref<BattleStage> stage = BattleStage::Current()) stage->Leave();
}

}  // namespace dusk
