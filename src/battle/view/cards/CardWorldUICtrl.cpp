/*
 * Keeps the ordered list of hand cards and a reusable pool of card backs for the discard pile. A
 * new card starts under the draw region and belongs to the hand only from PushInHand on; the
 * list's order then gives each card its index, its depth and its slot in the fan. Removing a card
 * lays out the rest at once, while adding one leaves the layout to the caller, who calls
 * PrepareAddCard first.
 */
#include "battle/view/cards/CardWorldUICtrl.h"

#include "battle/rules/GameController.h"
#include "battle/view/cards/CardUIController.h"
#include "battle/view/cards/DiscardUIController.h"
#include "battle/view/hud/BattleUICtrl.h"
#include "player/state/GamePlayer.h"

namespace dusk {

CardWorldUICtrl::CardWorldUICtrl() : BaseUI(WindowDef::CardWorldUI, PanelType::PanelFixed) { mInStack = false; }

CardWorldUICtrl& CardWorldUICtrl::Current() { return *Ref(FindWindow<CardWorldUICtrl>()); }

Vec2 CardWorldUICtrl::DrawSpot() { return Ref(FindWindow<BattleUICtrl>())->MyPileTrans->Position(); }

Vec2 CardWorldUICtrl::DiscardSpot() { return Ref(FindWindow<BattleUICtrl>())->MyDiscardPileTrans->Position(); }

void CardWorldUICtrl::Bind(Binder& bind) {
    bind(HandRegion, "HandRegion");
    bind(HandReach, "HandReach");
    bind(mDrawRegion, "DrawingRegion");
    bind(mDiscardPileRegion, "DiscardPileRegion");
    bind(mBaseCard, "Card");
    bind(mBaseDiscard, "Discard");
}

// The battle starts last, when the window is up and the card backs exist.
Routine CardWorldUICtrl::Active(Any data) {
    co_await BaseUI::Active(data);
    PrePareDiscardPile();
    if (const auto battle = CurrentBattle()) battle->StartBattle();
}

void CardWorldUICtrl::DestroyUI() {
    BaseUI::DestroyUI();
    mHandCardList.clear();
    mDiscardPileList.clear();
}

// The object returned has no card data yet and is not in the hand list.
Ref<CardUIController> CardWorldUICtrl::GetCardObject() {
    const Ref<Node> object = mBaseCard->Clone(mDrawRegion);
    const Ref<CardUIController> card = object->AddComponent<CardUIController>();
    object->SetScale(0.17f);
    object->SetPosition(DrawSpot());
    object->SetActive(true);  // Waking gives it its parts.
    object->SetActive(false);
    return card;
}

bool CardWorldUICtrl::Holds(const Ref<CardUIController>& card) const {
    return std::ranges::find(mHandCardList, card) != mHandCardList.end();
}

// A card already held is only reparented, so it never appears twice. The index is the size before
// the push: a fifth card gets 4.
void CardWorldUICtrl::PushInHand(const Ref<CardUIController>& card) {
    card->GetNode()->SetParent(HandRegion, true);
    if (Holds(card)) return;
    card->SetHandIndex(static_cast<int>(mHandCardList.size()));
    mHandCardList.push_back(card);
}

// The card leaves the list before the layout, so the others close the gap, and moves to a slot
// still waiting in its own queue are dropped, because WhileInHand asks Holds.
void CardWorldUICtrl::RemoveFromHand(const Ref<CardUIController>& card) {
    std::erase(mHandCardList, card);
    card->GetNode()->SetParent(GetNode(), true);
    ReCalculateHandCard();
}

// Unlike RemoveFromHand, this leaves the card's node alone, since it is being destroyed, and lays
// out again only if the card was still in the list.
void CardWorldUICtrl::Forget(const Ref<CardUIController>& card) {
    // While the window itself goes, nothing is left to lay out.
    if (std::erase(mHandCardList, card) > 0 && GetNode()->IsActiveInHierarchy()) ReCalculateHandCard();
}

// Four cards take slots 0 to 3 of a fan of five, which leaves slot 4 free on the right. Called
// after PushInHand, it would count the new card twice.
void CardWorldUICtrl::PrepareAddCard() {
    const int count = static_cast<int>(mHandCardList.size());
    for (int i = 0; i < count; ++i) mHandCardList[i]->OnIndexChanged(i, count + 1);
}

// If the second of five cards goes, the old 2, 3 and 4 become 1, 2 and 3 in a fan of four.
void CardWorldUICtrl::ReCalculateHandCard() {
    const int count = static_cast<int>(mHandCardList.size());
    for (int i = 0; i < count; ++i) {
        mHandCardList[i]->SetHandIndex(i);
        mHandCardList[i]->OnIndexChanged(i, count);
    }
}

void CardWorldUICtrl::EnableHandcardInteractive(bool flag) {
    // Passing true does not revive a departed card, as AllowTouch also checks for that.
    for (const Ref<CardUIController>& card : mHandCardList) card->AllowTouch(flag);
}

// Made ahead, so that the first reshuffle does not build them all in one frame.
void CardWorldUICtrl::PrePareDiscardPile() {
    for (const Ref<DiscardUIController>& back : mDiscardPileList) {
        if (back) back->GetNode()->Destroy();
    }
    mDiscardPileList.clear();
    GetDiscardPileByCount(static_cast<int>(GamePlayer::Instance().GetCardPile(CardPileFilter::All).size()));
}

// The pool grows on demand and does not shrink here: with 10 backs, a request for 12 clones two
// more, and one for 3 returns the first three. Successive calls hand out the same backs, and count
// must not be negative.
std::vector<Ref<DiscardUIController>> CardWorldUICtrl::GetDiscardPileByCount(int count) {
    while (std::ssize(mDiscardPileList) < count) {
        const Ref<Node> back = mBaseDiscard->Clone(mDiscardPileRegion);
        back->SetPosition(DiscardSpot());
        mDiscardPileList.emplace_back(back->AddComponent<DiscardUIController>())->Init();
    }
    return {mDiscardPileList.begin(), mDiscardPileList.begin() + count};
}

// Covers the whole pool, not just the backs last handed out, and undoes the position and the turn
// that a flight to the draw pile leaves behind.
void CardWorldUICtrl::ResetDiscardPileStatus() {
    for (const Ref<DiscardUIController>& back : mDiscardPileList) {
        back->Reset();
        back->GetNode()->SetPosition(DiscardSpot());
        back->GetNode()->SetRotation(0);
    }
}

}  // namespace dusk
