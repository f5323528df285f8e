#pragma once

#include <functional>

#include "battle/rules/BattleResultEnum.h"
#include "battle/rules/PlayerData.h"
#include "battle/rules/TextType.h"

namespace dusk {

/// The display queue: the one road by which the rules make anything visible. Resolution never waits: each call posts a
/// step and returns, and the state machines move on only when the queue is empty.
///
/// Four steps run rules. The rest only show things, and show nothing unless a view overrides them. They are called at
/// posting time, when cards still lie where they came from.
class IBattlePresenter : public Object {
public:
    using Cards = std::vector<CardPtr>;

    virtual bool Empty() const = 0;
    /// Called once a frame, before the state machines.
    virtual void Tick() {}

    // The steps that run rules. The first three wait behind everything posted so far.
    void PlayerCard(CardPtr card);
    void StartRound(PlayerData& source);
    void EndRound(PlayerData& source);
    void EndBattle(GameController& battle, BattleResultEnum flag);

    virtual void WaitSeconds(float waitTime) {}

    // Cards. Where no fighter is named, the card is the hero's unless its `Owner` says otherwise.
    virtual void PlayerCardUsing(const CardPtr& card) {}
    virtual void EnemyCardUsing(const CardPtr& card) {}
    virtual void PlayerDrawCards(const CardPtr& card) {}
    virtual void PlayerDrawCardFullTips() {}
    virtual void PlayerMoveCardToDiscard(const CardPtr& card) {}
    virtual void PlayerForceMoveCardFromHandToDiscard(const Cards& cards, bool delay) {}
    virtual void PlayerMoveCardToPile(const CardPtr& card) {}
    virtual void PlayerMoveCardToExiled(const CardPtr& card) {}
    virtual void PlayerMoveCardToStatus(const CardPtr& card) {}
    virtual void PlayerMoveCardToHand(const CardPtr& card) {}
    virtual void PlayerResetHandCard(const CardPtr& card) {}
    virtual void PlayerHandCardToExiled(const CardPtr& card) {}
    virtual void PlayerHandCardToExiledEnd() {}
    virtual void PlayerExiledCards(const Cards& cards) {}
    virtual void MoveCardFromDiscardToPile(int number) {}
    virtual void MoveCardFromDiscardToHand(const CardPtr& card) {}
    virtual void MoveCardFromDiscardToUnused(const CardPtr& card) {}
    virtual void PlayerUpgradeCardInHand(const CardPtr& card) {}
    // Moments that show nothing: a card that changes out of sight, or that loses its effect.
    void PlayerUpgradeCardInPile(const CardPtr&) {}
    void PlayerUpgradeCardInDiscardPile(const CardPtr&) {}
    void PlayerDisableCard(const CardPtr&) {}
    virtual void DuplicateCardInHand(const CardPtr& card) {}
    virtual void GenerateCardFromEnemyToWhere(const CardPtr& card, int index, int totalCount, int where) {}

    // Fighters.
    virtual void PlayerAttack(PlayerData& chara, PlayerData& target, int cardID) {}
    virtual void PlayerBeHit(PlayerData& chara, int cardID) {}
    virtual void PlayerDeatch(PlayerData& player) {}
    virtual void Escape(PlayerData& player) {}
    virtual void PlayerRevive(PlayerData& player) {}
    virtual void CharacterUseSkill(PlayerData& player, int cardID) {}
    virtual void CharacterBlockEffect(PlayerData& player) {}
    virtual void CharacterBlockHitEffect(PlayerData& player) {}
    virtual void CharacterHealEffect(PlayerData& player) {}
    virtual void CharaBuffer(PlayerData& player, int bufferID, int number) {}

    // Numbers and widgets.
    virtual void AutoClearPlayerBlock(int val) {}
    virtual void AutoClearEnemyBlock(int val) {}
    virtual void ChangePlayerBlockVal(int val) {}
    virtual void ChangeEnemyBlockVal(int val) {}
    virtual void PlayerRefreshBuffer(const BufferPtr& buffer) {}
    virtual void EnemyRefreshBuffer(const BufferPtr& buffer) {}
    virtual void UpdatePlayerHP(PlayerData& source, int val) {}
    virtual void UpdatePlayerMaxHP(PlayerData& source, int val) {}
    virtual void UpdatePlayerSP(PlayerData& source, int val) {}
    virtual void UpdatePlayerMaxSP(PlayerData& source, int val) {}
    virtual void ShowPlayerEndRoundBtn(PlayerData& player) {}
    virtual void ShowBoardInfo(PlayerData& player, int roundIndex) {}
    virtual void RefreshCardUI() {}
    /// The words are made only by a queue that shows them.
    virtual void FlyText(PlayerData& player, const std::function<std::string()>& words, TextType type) {}
    virtual void ShowBloodScreen(bool show) {}
    // Gold is not shown in a battle.
    void CharaLoseGold(PlayerData&) {}
    void UpdateGold() {}

protected:
    using Step = std::function<void()>;
    /// After everything else.
    virtual void PostRoot(Step step) = 0;
    /// Right after the running step and what that has posted.
    virtual void PostCurrent(Step step) = 0;
};

}  // namespace dusk
