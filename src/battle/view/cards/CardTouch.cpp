/*
 * Turns pointer events on a hand card into a lift, a drag and then a play or a return. CanBeUsed
 * renews its verdict in Update, and CanBeDrag reads it while the finger moves and again at
 * release. A drag has effect only after a press that CanBeHighlight accepted. InteractionAllowed
 * gates press, drag and release, so a card switched off in mid-gesture is neither moved nor played
 * by the finger.
 */
#include "battle/view/cards/CardTouch.h"

#include "battle/rules/GameController.h"
#include "battle/view/VisualManager.h"
#include "battle/view/cards/CanBeDetached.h"
#include "battle/view/cards/CardPlay.h"
#include "battle/view/cards/CardUIController.h"
#include "battle/view/cards/CardWorldUICtrl.h"
#include "battle/view/cards/IHighLevelCardMovement.h"
#include "battle/view/effects/BattleTextController.h"
#include "framework/audio/SoundManager.h"

namespace dusk {

/// Screen pixels that a finger travels before the card follows it.
constexpr float kFollowDistance = 50;

// Without a card, an owner, a battle or the owner's turn, the tips are emptied as well: such a
// card can still be dragged about, and goes back without a message.
void CanBeUsed::Update() {
    const CardPtr& card = GetComponent<CardUIController>()->data();
    if (!card || !card->Owner || !CurrentBattle() || !card->Owner->CanPlayCard()) {
        mCanUse = false;
        return mCannotTips.clear();
    }
    const CardStatus status = card->Owner->CanUseCard(card);
    mCanUse = status.CanPlay();
    // A playable card keeps the old text, so the tips mean something only while CanUse() is false.
    if (!mCanUse) mCannotTips = status.Desc();
}

void CanBeHighlight::OnPointerDown(const PointerEvent&) {
    const VisualCardWrapper card(GetNode());
    mHighlighted = card.cardUI->AllowInteraction->InteractionAllowed;
    if (!mHighlighted) return;
    StartRoutine(VisualManager::Instance().HighLevelCardMovement->HighlightCardInHand(card));
    card.cardUI->ShowCardBuffDesc();
    card.cardUI->SetLook(CardLook::Whole);
    SoundManager::Instance().PlayBattleSelectedCardSound();
}

void CanBeHighlight::OnDrag(const PointerEvent& event) {
    mMoveDistance += glm::length(event.delta);
    // The distance is the path's length, not the offset: 30 pixels out and 30 back make 60, and
    // hide the boxes.
    if (mMoveDistance >= kFollowDistance) GetComponent<CardUIController>()->HideCardBuffDesc();
}

void CanBeHighlight::OnPointerUp(const PointerEvent&) {
    const VisualCardWrapper card(GetNode());
    mMoveDistance = 0;
    mHighlighted = false;
    card.cardUI->HideCardBuffDesc();
    card.cardUI->SetLook(CardLook::Fan);
    // A card that was just played goes on drifting until its step takes it.
    if (!card.cardUI->AllowInteraction->InteractionAllowed) return;
    StartRoutine(VisualManager::Instance().HighLevelCardMovement->UnHighlightCardInHand(card));
}

void CanBeDrag::OnDrag(const PointerEvent& event) {
    const VisualCardWrapper card(GetNode());
    if (!card.cardUI->AllowInteraction->InteractionAllowed || !GetComponent<CanBeHighlight>()->Highlighted()) return;
    if (!card.canBeUsed->CanUse() && !card.canBeUsed->CannotTips().empty()) {
        // The flag limits the message to one per gesture; a drag refused from its start never sets
        // mDragging, so the release does not repeat it.
        if (!std::exchange(mIsFlyTips, true)) ShowRefusal();
        return;
    }
    mDragging = true;
    mMoveDistance += glm::length(event.delta);
    // With steps of 20 pixels the totals run 20, 40, 60, and the card first follows on the third.
    if (mMoveDistance < kFollowDistance) return;
    card.detached->DetachedPosition = event.WorldPosition();
    card.detached->DetachedScale = 0.5f;
    card.cardUI->SetLook(CardLook::Dragged);
}

void CanBeDrag::OnPointerUp(const PointerEvent& event) {
    mIsFlyTips = false;
    mMoveDistance = 0;
    const VisualCardWrapper card(GetNode());
    // The card may have been taken from under the finger, as by the end of the turn.
    if (!std::exchange(mDragging, false) || !card.cardUI->AllowInteraction->InteractionAllowed) return;

    const bool outside = VisualManager::Instance().CardPlay->IsOutsideOfHandArea(event.WorldPosition());
    // Released inside the hand area, the card returns silently; outside but unplayable, it returns
    // with the reason.
    if (!outside || !card.canBeUsed->CanUse()) {
        card.detached->SetDetached(false);
        if (outside) ShowRefusal();
        return;
    }
    card.detached->IsInstant = true;
    card.detached->DetachedScale = 1;
    card.detached->detachTime = 3;
    // Touch goes off before the play, so a later press cannot lift the card again.
    card.cardUI->AllowTouch(false);
    CurrentBattle()->PlayCardFromHand(card.cardUI->data());
}

void CanBeDrag::ShowRefusal() {
    const std::string& reason = GetComponent<CanBeUsed>()->CannotTips();
    if (!reason.empty()) BattleTextController::Show({reason, BattlePosition::Left, TextType::Tips});
}

}  // namespace dusk
