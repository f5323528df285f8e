/*
 * Implements the part of `GameQueueManager` that concerns fighters, their numbers and the window's
 * widgets. The methods post steps and return without waiting for them to play, so the order of
 * calls is the order of posting. The cards' steps are added by a derived class, `CardPresenter`.
 */
#pragma once

#include "battle/rules/GameQueueManager.h"

namespace dusk {

/// The display steps of the fighters and the battle window.
class StagePresenter : public GameQueueManager {
public:
    void PlayerAttack(PlayerData& chara, PlayerData& target, int cardID) override;
    void PlayerBeHit(PlayerData& chara, int cardID) override;
    void PlayerDeatch(PlayerData& player) override;
    void Escape(PlayerData& player) override;
    void PlayerRevive(PlayerData& player) override;
    void CharacterUseSkill(PlayerData& player, int cardID) override;
    void CharacterBlockEffect(PlayerData& player) override;
    void CharacterBlockHitEffect(PlayerData& player) override;
    void CharacterHealEffect(PlayerData& player) override;
    // Plays a motion only for a positive `number` and a known `bufferID`.
    void CharaBuffer(PlayerData& player, int bufferID, int number) override;

    // Numbers and widgets.
    void AutoClearPlayerBlock(int val) override;
    void AutoClearEnemyBlock(int val) override;
    void ChangePlayerBlockVal(int val) override;
    void ChangeEnemyBlockVal(int val) override;
    void PlayerRefreshBuffer(const BufferPtr& buffer) override;
    void EnemyRefreshBuffer(const BufferPtr& buffer) override;
    // `source` is kept by reference until the step runs; `val` is the figure to show, fixed now.
    void UpdatePlayerHP(PlayerData& source, int val) override;
    void UpdatePlayerMaxHP(PlayerData& source, int val) override;
    void UpdatePlayerSP(PlayerData& source, int val) override;
    void UpdatePlayerMaxSP(PlayerData& source, int val) override;
    void ShowPlayerEndRoundBtn(PlayerData& player) override;
    void ShowBoardInfo(PlayerData& player, int roundIndex) override;
    void RefreshCardUI() override;
    // `words` is called once, before this returns.
    void FlyText(PlayerData& player, const std::function<std::string()>& words, TextType type) override;
    void ShowBloodScreen(bool show) override;
};

}  // namespace dusk
