#pragma once

#include "framework/windows/BaseUI.h"

namespace dusk {

class CardUIController;
class DiscardUIController;

/// The window that holds the battle's card objects and keeps the hand. Once it is up, the battle starts.
class CardWorldUICtrl : public BaseUI {
public:
    CardWorldUICtrl();
    /// Throws when the window has never been shown.
    static CardWorldUICtrl& Current();

    /// The world positions of the two piles.
    static Vec2 DrawSpot();
    static Vec2 DiscardSpot();

    /// A new card object, small and switched off, on the draw pile.
    Ref<CardUIController> GetCardObject();

    /// Left to right.
    const std::vector<Ref<CardUIController>>& HandCardList() const { return mHandCardList; }
    bool Holds(const Ref<CardUIController>& card) const;
    void PushInHand(const Ref<CardUIController>& card);
    void RemoveFromHand(const Ref<CardUIController>& card);
    /// Takes a card that is being destroyed out of the hand, and lays the rest out again.
    void Forget(const Ref<CardUIController>& card);
    /// Makes room for one more card.
    void PrepareAddCard();
    void ReCalculateHandCard();
    void EnableHandcardInteractive(bool flag);

    /// One card back for each card of the run's deck.
    void PrePareDiscardPile();
    std::vector<Ref<DiscardUIController>> GetDiscardPileByCount(int count);
    /// Puts every card back on the discard pile, hidden.
    void ResetDiscardPileStatus();

    /// The top of the hand's arc.
    Ref<Node> HandRegion;
    /// As wide as the hand may reach: between the energy and End Turn.
    Ref<Node> HandReach;

private:
    void Bind(Binder& bind) override;
    Routine Active(Any data) override;
    void DestroyUI() override;

    Ref<Node> mDrawRegion, mDiscardPileRegion, mBaseCard, mBaseDiscard;
    std::vector<Ref<CardUIController>> mHandCardList;
    std::vector<Ref<DiscardUIController>> mDiscardPileList;
};

}  // namespace dusk
