/*
 * Posts the journeys of the cards. Each method first settles which object shows the card:
 * `ObjectOf` for one that keeps its object, `Untie` for one that leaves the hand, `Fresh` for one
 * that has to appear. `Travel` then shows that object and runs the journey when the step plays.
 * `Fresh` and `StartOf` read the card's state at posting, so it matters whether the rules move a
 * card before or after they call.
 */
#include "battle/view/cards/CardPresenter.h"

#include "battle/view/VisualManager.h"
#include "battle/view/cards/CanBeDetached.h"
#include "battle/view/cards/CardUIController.h"
#include "battle/view/cards/CardWorldUICtrl.h"
#include "battle/view/cards/DiscardUIController.h"
#include "battle/view/cards/HandCardPositioning.h"
#include "battle/view/cards/IHighLevelCardMovement.h"
#include "battle/view/effects/BattleTextController.h"
#include "framework/core/Localize.h"

namespace dusk {

namespace {

IHighLevelCardMovement& Journeys() { return *VisualManager::Instance().HighLevelCardMovement; }

/// Empty for a card that has none, or only an intent bubble.
VisualCardWrapper ObjectOf(const CardPtr& card) {
    const VisualCardWrapper object(card->AttachedGO);
    return object.cardUI ? object : VisualCardWrapper();
}

/// For a step that takes the object off the screen: from now on the card has none.
VisualCardWrapper Untie(const CardPtr& card) {
    // The returned wrapper carries the node on to the step, while the card is already free to be
    // given another. An intent bubble stays tied, because `ObjectOf` reports no node for it.
    const VisualCardWrapper object = ObjectOf(card);
    if (object.node) card->AttachedGO = nullptr;
    return object;
}

/// A new object, hidden until its step plays. It stays tied only to a card that lies in the hero's hand.
VisualCardWrapper Fresh(const CardPtr& card) {
    const Ref<CardUIController> object = CardWorldUICtrl::Current().GetCardObject();
    object->SetData(card);
    object->AllowTouch(false);
    // The rules must have put the card in the hand before this is called, or later steps will not
    // find its object. An object that is not tied is known only to its own step.
    if (card->State() == CardCountry::InHand && card->Owner->IsHero()) card->AttachedGO = object->GetNode();
    return VisualCardWrapper(object->GetNode());
}

/// Shows the object, readies it and runs its journey; with no object, ends at once.
Routine Travel(VisualCardWrapper object, Routine journey, std::function<void()> prepare = nullptr) {
    // Callers make the journey even when there is no object; here it is dropped without being
    // awaited.
    if (!object.node) co_return;
    object.node->SetActive(true);
    if (prepare) prepare();
    co_await std::move(journey);
}

Routine Reshuffle(int number) {
    // Caps the flight, not the reshuffle: for 35 cards 20 backs fly, for 5 cards 5. They go one
    // after another, as each is awaited.
    constexpr int kMostBacks = 20;
    CardWorldUICtrl::Current().ResetDiscardPileStatus();
    for (const auto& back : CardWorldUICtrl::Current().GetDiscardPileByCount(std::min(number, kMostBacks))) {
        if (back) co_await Journeys().MoveCardFromDiscardToPile(back);
    }
    co_await NextFrame();
}

void Drop(const VisualCardWrapper& object) {
    // Must come first: `SetDetached(false)` starts the return at once, and a flag left set would
    // make it a snap instead of a glide.
    object.detached->IsInstant = false;
    object.detached->SetDetached(false);
}

ExileStart StartOf(const HandCardData& card) {
    switch (card.State()) {
        case CardCountry::Unused: return ExileStart::DrawPile;
        case CardCountry::InHand: return ExileStart::Hand;
        case CardCountry::Used: return ExileStart::DiscardPile;
        default: return ExileStart::Elsewhere;
    }
}

}  // namespace

void CardPresenter::PlayerCardUsing(const CardPtr& card) {
    const VisualCardWrapper object = ObjectOf(card);
    // The object takes the place of its lifted image.
    Queue.AddCurrent(Travel(object, Journeys().PlayerShowCardWasUsing(object), [object] {
        // Read before the image is let go, because the instant return puts it back in the slot.
        // Moving the node to this place afterwards leaves the image where the player saw it.
        const Vec2 position = object.node->Child(0)->Position();
        object.detached->IsInstant = true;
        object.detached->SetDetached(false);
        object.cardUI->AllowTouch(false);
        object.node->SetRotation(0);
        object.node->SetPosition(position);
    }));
}

void CardPresenter::EnemyCardUsing(const CardPtr& card) {
    // Here the attached node is the intent bubble, not a card object. A card without one posts
    // nothing.
    if (card->AttachedGO)
        Queue.AddCurrent(Journeys().EnemyShowCardWasUsing({card->AttachedGO->GetComponent<MonsterTipsComponent>()}));
}

void CardPresenter::PlayerDrawCards(const CardPtr& card) {
    const VisualCardWrapper object = Fresh(card);
    // `Fresh` switched touch off; it comes back only when this step plays, so a card still waiting
    // in the queue cannot be grabbed.
    Queue.AddCurrent(
        Travel(object, Journeys().MoveCardFromCardPileToHand(object), [object] { object.cardUI->AllowTouch(true); }));
}

void CardPresenter::PlayerDrawCardFullTips() {
    // Shown at once rather than queued, so it can appear ahead of steps posted earlier.
    BattleTextController::Show({Localize("battle_hand_full"), BattlePosition::Left, TextType::Tips});
}

void CardPresenter::PlayerMoveCardToDiscard(const CardPtr& card) {
    const VisualCardWrapper object = Untie(card);
    Queue.AddCurrent(Travel(object, Journeys().MoveCardFromHandToDiscard(object)));
}

void CardPresenter::PlayerForceMoveCardFromHandToDiscard(const Cards& cards, bool delay) {
    for (const CardPtr& card : cards) PlayerMoveCardToDiscard(card);
    // One wait for the whole batch, not one for each card; an empty hand costs no time.
    if (delay && !cards.empty()) WaitSeconds(0.8f);
}

void CardPresenter::PlayerMoveCardToPile(const CardPtr& card) {
    const VisualCardWrapper object = Untie(card);
    Queue.AddCurrent(Travel(object, Journeys().MoveCardFromHandToPile(object)));
}

void CardPresenter::PlayerMoveCardToExiled(const CardPtr& card) {
    const VisualCardWrapper object = Untie(card);
    Queue.AddCurrent(Travel(object, Journeys().MoveCardFromHandToExiled(object)));
}

void CardPresenter::PlayerMoveCardToHand(const CardPtr& card) {
    // Not untied, since the card stays in the hand and later steps need its object.
    const VisualCardWrapper object = ObjectOf(card);
    Queue.AddCurrent(Travel(object, Journeys().MoveCardFromHandToHand(object), [object] { Drop(object); }));
}

void CardPresenter::PlayerResetHandCard(const CardPtr& card) {
    // The object is chosen now, so the step still acts on it if the card is untied before the step
    // plays.
    PostCurrent([object = ObjectOf(card)] {
        if (!object.node) return;
        object.cardUI->AllowTouch(true);
        Drop(object);
    });
}

void CardPresenter::PlayerHandCardToExiled(const CardPtr& card) {
    const VisualCardWrapper object = Untie(card);
    Queue.AddCurrent(Travel(object, Journeys().MoveCardExiledInHand(object)));
}

void CardPresenter::PlayerExiledCards(const Cards& cards) {
    const int total = static_cast<int>(cards.size());
    for (int i = 0; i < total; ++i) {
        const ExileStart start = StartOf(*cards[i]);
        // A card from the hand leaves with the object it already has; one from a pile has none on
        // show and gets a new one. The cards must still be in the state they are leaving, or
        // `StartOf` would not report the hand.
        const VisualCardWrapper object = start == ExileStart::Hand ? Untie(cards[i]) : Fresh(cards[i]);
        Queue.AddCurrent(Travel(object, Journeys().PlayerExiledCardInHand(object, start, i, total)));
    }
}

void CardPresenter::MoveCardFromDiscardToPile(int number) { Queue.AddCurrent(Reshuffle(number)); }

void CardPresenter::MoveCardFromDiscardToHand(const CardPtr& card) {
    const VisualCardWrapper object = Fresh(card);
    Queue.AddCurrent(Travel(object, Journeys().MoveCardFromCathetToHand(object)));
}

void CardPresenter::MoveCardFromDiscardToUnused(const CardPtr& card) {
    const VisualCardWrapper object = Fresh(card);
    Queue.AddCurrent(Travel(object, Journeys().MoveCardFromDicardToUnused(object)));
    // Posted with each card, so three cards add three such waits.
    WaitSeconds(0.3f);
}

void CardPresenter::PlayerUpgradeCardInHand(const CardPtr& card) {
    PostCurrent([object = ObjectOf(card)] {
        if (!object.node) return;
        // The object is given the card it already holds, because the upgrade alters the card's
        // data and not which card is shown.
        object.cardUI->SetData(object.cardUI->data());
        object.cardUI->UpgradeFrameDisplay();
    });
}

void CardPresenter::DuplicateCardInHand(const CardPtr& card) {
    const VisualCardWrapper object = Fresh(card);
    Queue.AddCurrent(Travel(object, Journeys().MoveCardGenerateCardInHand(object)));
}

void CardPresenter::GenerateCardFromEnemyToWhere(const CardPtr& card, int index, int totalCount, int where) {
    const VisualCardWrapper object = Fresh(card);
    // Placed at posting, while the object is still hidden, so it is already at its spot in the row
    // of `totalCount` when the step shows it.
    object.node->SetLocalPosition(
        VisualManager::Instance().HandCardPositioning->CenterPositionPlayer(index, totalCount, 0));
    Queue.AddCurrent(Travel(object, Journeys().GenerateCardFromEnemyToWhere(object, where)));
}

}  // namespace dusk
