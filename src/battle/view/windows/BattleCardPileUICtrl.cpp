/*
 * Shows a pile of cards in a recycling list. `Active` stores the parameter, `OnStart` turns it
 * into the display order in `mListData` and starts the opening animation, and the list then calls
 * `FillCell` for each cell it needs. The draw pile is shuffled for display, while the discard pile
 * is just reversed.
 */
#include "battle/view/windows/BattleCardPileUICtrl.h"

#include "battle/view/faces/Card.h"
#include "engine/text/Text.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RecyclingList.h"
#include "framework/core/Random.h"
#include "framework/widgets/ScrollRectCenterClick.h"
#include "framework/widgets/ScrollRectItemsScale.h"
#include "map/model/MapController.h"
#include "player/state/GamePlayer.h"

namespace dusk {

namespace {

class ShowCard : public Card {
    void FindComponent() override {
        Card::FindComponent();
        ExplainWhileHeld(1.5f);
    }
};

/// Shuffled, and then the cards that have a sort number. The same pile always lists alike, at the price of reseeding
/// the source that the rules draw from.
std::vector<CardPtr> Disguised(std::vector<CardPtr> cards) {
    // Moves cards without a sort number to the front, keeping their order. Cards A0, B2, C0, D1
    // become A, C, B, D here, and A, C, D, B after the sort below; `numbered` then points at D.
    const auto numbered =
        std::stable_partition(cards.begin(), cards.end(), [](const CardPtr& card) { return card->SortCardNum() <= 0; });
    std::stable_sort(numbered, cards.end(),
                     [](const CardPtr& a, const CardPtr& b) { return a->SortCardNum() < b->SortCardNum(); });

    // The seed is made of the run's start time and the current map point, so reopening the window
    // at the same point does not reshuffle the list.
    Util::SetRandomSeed(GamePlayer::Instance().GameStartTime(), MapController::Instance().GetUsingPointID());
    for (auto last = numbered; last != cards.begin(); --last) {
        // Picks a card from the open stretch and moves it to the stretch's end, which then shrinks
        // by one. If A is drawn from A B C, the result is B C A, and the next draw is between B
        // and C. The numbered cards behind are never touched.
        const auto drawn = cards.begin() + Util::RandomRange(0, last - cards.begin() - 1);
        std::rotate(drawn, drawn + 1, last);
    }
    return cards;
}

}  // namespace

void BattleCardPileUICtrl::Bind(Binder& bind) {
    bind(mTxtTitle, "TxtTitle");
    bind(mObjNoneCard, "ObjNoneCard");
    bind(mObjLeftBook, "ObjLeftBook");
    bind(mObjRightBook, "ObjRightBook");
    bind(mCGBgRoot, "BgRoot");
    bind(mCGTitleBar, "ObjTitleBar");
    bind(mCGScrollView, "ScrollView");
    bind(mList, "ScrollView");
    bind(mCenterClick, "ScrollView");
    bind(mContent, "Content");
    bind(mScrollRectItemsScale, "Content");
    bind.Click("BtnClose", {this, &BattleCardPileUICtrl::Close});
    bind.Click("BtnConfirm", {this, &BattleCardPileUICtrl::Close});
    mList->onItemFilled += {this, &BattleCardPileUICtrl::FillCell};
    mCenterClick->Init();
    // After `Init`, which drops the other listeners.
    mList->onValueChanged += {this, [this] { mScrollRectItemsScale->RefreshItems(); }};
}

Routine BattleCardPileUICtrl::Active(Any data) {
    co_await BaseUI::Active(data);
    // `OnStart` reads this without a check, so it has to be set by then.
    mShowingCards = ValidateUIData<CardPileData>(data);
}

void BattleCardPileUICtrl::OnStart() {
    BaseUI::OnStart();
    const bool isDrawPile = mShowingCards->UiType == Pile::Draw;
    mObjLeftBook->SetActive(isDrawPile);
    mObjRightBook->SetActive(!isDrawPile);
    mTxtTitle->SetText(mShowingCards->Title);

    const std::vector<CardPtr>& cards = mShowingCards->ShowingCards;
    // The discard pile comes with its newest card last, so reading it backwards puts that card at
    // index 0.
    mListData = isDrawPile ? Disguised(cards) : std::vector(cards.rbegin(), cards.rend());
    mObjNoneCard->SetActive(cards.empty());
    // Up to four cards are centred; from five on the content starts at its left edge and scrolls.
    mContent->SetPivot({cards.size() < 5 ? 0.5f : 0.f, 0.5f});
    // The count and `mListData` must both be ready before the refill, which asks for cells by
    // index.
    mList->totalCount = static_cast<int>(cards.size());
    mList->RefillCells();
    mScrollRectItemsScale->RefreshItems();

    constexpr float kSeconds = 0.3f;
    mCGTitleBar->GetNode()->ScaleTo(1, kSeconds);
    mCGTitleBar->GetNode()->LocalMoveYTo(359, kSeconds);
    mCGTitleBar->FadeTo(1, kSeconds);
    // The cards appear only when the backdrop has faded in, and then slide into place.
    mCGBgRoot->FadeTo(1, kSeconds).OnComplete([this] {
        mCGScrollView->alpha = 1;
        mCGScrollView->GetNode()->LocalMoveYTo(0, 0.5f).SetEase(Ease::OutCubic);
    });
}

Routine BattleCardPileUICtrl::UnActive() {
    if (GetNode()) co_await GetComponent<CanvasGroup>()->FadeTo(0, 0.3f);
    // Cleared after the fade, as the list may still ask for cells while it is visible.
    mListData.clear();
    mShowingCards.reset();
}

void BattleCardPileUICtrl::FillCell(Ref<Node> cell, int index) {
    if (!mShowingCards) return;
    // Cells are reused, so the component is added once and refreshed afterwards.
    cell->GetOrAddComponent<ShowCard>()->RefreshCard(mListData[index]);
    // Set either way on each fill, or a reused cell would carry the tag of the top card to another
    // index.
    cell->Find("ObjGraveyardTopTag")->SetActive(index == 0 && mShowingCards->UiType == Pile::Discard);
}

}  // namespace dusk
