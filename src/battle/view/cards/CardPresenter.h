#pragma once

#include "battle/view/StagePresenter.h"

namespace dusk {

/// Adds the cards' steps to the display queue, which makes it the whole presenter.
///
/// A card is tied to its object, and untied, when a step is posted rather than when it plays. So the steps of one
/// resolution always agree on which object shows a card, even one that is drawn and discarded again.
class CardPresenter : public StagePresenter {
public:
    void PlayerCardUsing(const CardPtr& card) override;
    void EnemyCardUsing(const CardPtr& card) override;
    void PlayerDrawCards(const CardPtr& card) override;
    void PlayerDrawCardFullTips() override;
    void PlayerMoveCardToDiscard(const CardPtr& card) override;
    void PlayerForceMoveCardFromHandToDiscard(const Cards& cards, bool delay) override;
    void PlayerMoveCardToPile(const CardPtr& card) override;
    void PlayerMoveCardToExiled(const CardPtr& card) override;
    void PlayerMoveCardToStatus(const CardPtr& card) override { PlayerMoveCardToExiled(card); }
    void PlayerMoveCardToHand(const CardPtr& card) override;
    void PlayerResetHandCard(const CardPtr& card) override;
    void PlayerHandCardToExiled(const CardPtr& card) override;
    void PlayerHandCardToExiledEnd() override { WaitSeconds(1.7f); }
    void PlayerExiledCards(const Cards& cards) override;
    void MoveCardFromDiscardToPile(int number) override;
    void MoveCardFromDiscardToHand(const CardPtr& card) override;
    void MoveCardFromDiscardToUnused(const CardPtr& card) override;
    void PlayerUpgradeCardInHand(const CardPtr& card) override;
    void DuplicateCardInHand(const CardPtr& card) override;
    void GenerateCardFromEnemyToWhere(const CardPtr& card, int index, int totalCount, int where) override;
};

}  // namespace dusk
