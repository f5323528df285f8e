/*
 * Steps a battle in a loop and asks a policy for the hero's moves. A card or turn end that the
 * policy chooses takes effect in the updates of the next `UntilHeroActs`.
 */
#include "battle/rules/HeadlessBattle.h"

#include "battle/rules/BattleSettings.h"

namespace dusk {

bool HeadlessBattle::UntilHeroActs(GameController& battle) {
    constexpr float kLongerThanAnyPause = 60;
    constexpr int kMostFrames = 1000;
    for (int frame = 0; frame < kMostFrames; ++frame) {
        battle.Update(kLongerThanAnyPause);
        // Steps still waiting may change the state, so nothing is judged before they have run.
        if (!battle.GameQueue().Empty()) continue;
        if (battle.CurrentStateID() == StateID::EndBattle) return false;
        const PlayerData& hero = battle.Hero();
        if (battle.IsRunning() && hero.CanPlayCard() && hero.RuntimeProperty.playerControl) return true;
    }
    throw std::runtime_error("the battle is stuck");
}

BattleResultEnum HeadlessBattle::Fight(GameController& battle, const Policy& policy, int roundLimit) {
    while (UntilHeroActs(battle)) {
        // With a limit of 50, it stops at the hero's first chance to act in round 51.
        if (BattleSettings::Instance().currentRound > roundLimit) return BattleResultEnum::None;
        if (CardPtr card = policy(battle)) {
            battle.PlayCardFromHand(std::move(card));
        } else {
            battle.playerControllEnd();
        }
    }
    return battle.winFlag();
}

}  // namespace dusk
