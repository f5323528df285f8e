/*
 * Runs a service on the player's deck: a carousel shows the filtered cards, and a subclass acts on
 * the focused one. Offer sets the terms and resets the count. A press is tested with IsOpenForUse
 * and handed to Perform, which keeps mBusy set until the effect ends; the subclass's callback then
 * changes the deck and, for a counted use, calls CountUse. mCurIndex drives the price, the free
 * uses left and the closing. Subclasses must bind mCloneItem and mGoldFrontText, which are used
 * but not bound here.
 */
#include "events/windows/services/DeckServiceWindow.h"

#include "engine/text/Text.h"
#include "framework/core/Localize.h"
#include "framework/effects/UIEffectCtrl.h"
#include "framework/windows/NodeUtil.h"
#include "player/state/GamePlayer.h"

namespace dusk {
namespace {

constexpr int kSlots = 9;
/// About this many cards lie to the left of the first one in focus.
constexpr float kStartEntry = 3;
constexpr float kLingerSeconds = 2;

}  // namespace

void DeckServiceWindow::CardItem::Bind(Binder& bind) {
    bind(mRoot, "Root");
    bind.Optional(mRecyleObj, "RecycleImg");
}

void DeckServiceWindow::CardItem::SetCtrl(DeckServiceWindow& ctrl) {
    mCtrl = &ctrl;
    Face();
    SetActive(true);
}

// Card id 0 marks an empty slot, which gets neither the mark nor a description. mCtrl is null
// until SetCtrl has run, and a focus change before then reports nothing.
void DeckServiceWindow::CardItem::OnFocus(bool focused) {
    if (mRecyleObj) {
        DimFace(mRoot->Find("CardPicture"), focused);
        mRecyleObj->SetActive(focused && CardID() != 0);
    }
    if (focused && CardID() != 0 && mCtrl) mCtrl->ShowCard(CardID());
}

void DeckServiceWindow::Bind(Binder& bind) {
    bind(mBannerView, "BannerView");
    bind(mCostGoldText, "CostGoldText");
    bind(mFreeCount, "FreeCountText");
    bind(mGoldImage, "GlodImg");
    bind(mPriceLine, "PriceLine");
    bind(mEmptyTip, "EmptyTip");
}

void DeckServiceWindow::Offer(Terms terms) {
    mTerms = std::move(terms);
    mCurIndex = 0;
    mBusy = false;
}

void DeckServiceWindow::OnStart() {
    ServiceWindow::OnStart();
    m_SubCardContainer = GamePlayer::Instance().GetCardPile(mFilter);
    mEmptyTip->SetActive(length() == 0);
    mBannerView->showLength = kSlots;
    mBannerView->SetDataProvider(this);
    // The position is a fraction of the deck: with 20 cards it is 3 / 20 = 0.15. An empty deck
    // gets 0, as there is no length to divide by.
    mBannerView->ChangeNormalizedPosition(length() == 0 ? 0 : kStartEntry / length());
    ShowCost();
    CloseIfSpent();
}

Ref<IBannerItem> DeckServiceWindow::GetNewItem() {
    const Ref<CardItem> item = ComUtil::CloneTransform(mCloneItem, mBannerView->GetNode())->AddComponent<CardItem>();
    item->SetCtrl(*this);
    return item;
}

void DeckServiceWindow::FillItemWithIndex(const Ref<IBannerItem>& item, int index) {
    // An index outside the deck is filled with card 0, so with 4 cards index 4 is an empty slot.
    const bool exists = index >= 0 && index < length();
    item.As<CardItem>()->RefreshCard(exists ? CardAt(index) : 0, index);
}

int DeckServiceWindow::Price() const {
    if (!mTerms.paid || mTerms.prices.empty()) return 0;
    // With prices 50, 75 and 100, the first use costs 50, and the third and all later ones cost
    // 100. The test above keeps size() - 1 from wrapping round on an empty list.
    return mTerms.prices[std::min<std::size_t>(mCurIndex, mTerms.prices.size() - 1)];
}

void DeckServiceWindow::ShowCost() {
    const Ref<CardItem> focused = FocusedItem();
    // An empty slot counts as usable, so the price line is hidden only for a real card that the
    // service cannot take.
    const bool isUsable = !focused || focused->CardID() == 0 || IsUsable(focused->CardID());
    mPriceLine->SetActive(isUsable || !mTerms.paid);
    mGoldFrontText->SetActive(mTerms.paid);
    mGoldImage->SetActive(mTerms.paid);
    mCostGoldText->SetActive(mTerms.paid);
    mCostGoldText->SetText(std::to_string(Price()));
    mFreeCount->SetActive(!mTerms.paid);
    mFreeCount->SetText(
        UtilExtension::LabelAndValue(Localize("free_times"), std::to_string(mTerms.limit.value_or(1) - mCurIndex)));
}

// The limit is tested as well as mBusy because the window lingers after the last use, and a press
// in that time must not start another.
bool DeckServiceWindow::IsOpenForUse() const { return !mBusy && !(mTerms.limit && mCurIndex >= *mTerms.limit); }

Ref<DeckServiceWindow::CardItem> DeckServiceWindow::FocusedItem() const {
    return length() > 0 ? mBannerView->focusedItem().As<CardItem>() : nullptr;
}

void DeckServiceWindow::Perform(const Ref<CardItem>& item, int effectID, std::function<void(int entry)> done) {
    mBusy = true;
    Transition(TransitionType::Transparent,
               PlayEffect(item->GetNode(), effectID, std::bind_front(done, item->Index())));
}

Routine DeckServiceWindow::PlayEffect(Ref<Node> slot, int effectID, std::function<void()> done) {
    // Taken before the wait and tested after it, so that done is dropped if this showing has ended
    // meanwhile. A null slot skips the wait, and mBusy is cleared in each case.
    const Ref<const Object> showing = Showing();
    if (slot) co_await Seconds(UIEffectCtrl::Instance().PlayEffectByConfig(slot, effectID)->duration);
    mBusy = false;
    if (showing) done();
}

void DeckServiceWindow::CountUse() {
    ++mCurIndex;
    ShowCost();
    CloseIfSpent();
}

void DeckServiceWindow::CloseIfSpent() {
    const bool isUsedUp = mTerms.limit && mCurIndex >= *mTerms.limit;
    const bool hasUsableCard =
        std::ranges::any_of(m_SubCardContainer, [this](const auto& entry) { return IsUsable(entry.second); });
    // Without a usable card or a back button the player would be stuck, so the window closes by
    // itself. With a back button it stays open until the uses run out.
    if (isUsedUp || (!hasUsableCard && !HasBackButton())) Delay(kLingerSeconds, [this] { Close(); });
}

// Writes the card to the deck and to the listing, which is read from the deck only in OnStart. The
// length stays the same, so only slots showing this entry need a refill.
void DeckServiceWindow::ReplaceEntry(int entry, int cardID) {
    GamePlayer::Instance().ReplaceCard(m_SubCardContainer[entry].first, cardID);
    m_SubCardContainer[entry].second = cardID;
    for (const Ref<IBannerItem>& slot : mBannerView->Slots()) {
        if (slot->Index() == entry) FillItemWithIndex(slot, entry);
    }
}

void DeckServiceWindow::RemoveEntry(int entry) {
    // Has to come before the erase, which moves later entries down by one: after entry 2 is
    // erased, CardAt(2) gives the former entry 3.
    GamePlayer::Instance().RemoveFromeCardPile(CardAt(entry));
    m_SubCardContainer.erase(m_SubCardContainer.begin() + entry);
    mBannerView->DeleteItem(Ref(mBannerView->focusedItem()));
    mEmptyTip->SetActive(length() == 0);
}

}  // namespace dusk
