/*
 * Gives a battle with no view its instant queue, and starts it directly, as no window will.
 */
#include "battle/rules/IBattleStage.h"

#include "battle/rules/GameController.h"
#include "battle/rules/InstantQueue.h"

namespace dusk {

std::unique_ptr<IBattlePresenter> IBattleStage::MakeQueue() { return std::make_unique<InstantQueue>(); }

bool IBattleStage::OpenWindows(GameController& battle) {
    battle.StartBattle();
    return true;
}

}  // namespace dusk
