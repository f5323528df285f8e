#pragma once

#include "battle/rules/PlayerData.h"
#include "engine/core/Any.h"
#include "engine/core/Services.h"

namespace dusk {

/// The battle's ear on the message bus: it opens the dialogue and the battle-over window, refreshes the monster's
/// intent, and hands the outcome back to the run. Once attached it listens for good, also outside a battle.
class BattleLogicHelper : public Object {
public:
    /// What `UPDATE_BATTLE_UI` carries: the hero, then the monster.
    using GameData = std::array<PlayerPtr, 2>;

    static BattleLogicHelper& Instance() { return Service<BattleLogicHelper>(); }

    /// Attaching again changes nothing.
    void AttachListener();
    void DetachListener();

private:
    void OnUpdateBattleUICallBack(int id, const Any& data, const Any&);
    void OnShowBattleEnd(int id, const Any& result, const Any&);
    void OnShowBattleDialogue(int id, const Any& monsterID, const Any&);
    void OnExitBattle();
    void OnSceneLoadFinish(int id, const Any& sceneName, const Any&);
    void OnBattleDataSaveToMap(int id, const Any& result, const Any& hero);
    void OnUnused() {}
};

}  // namespace dusk
