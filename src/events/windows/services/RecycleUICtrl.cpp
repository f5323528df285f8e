/*
 * Removes, transforms or copies deck cards, with the config's Type choosing the one button that is
 * active. Each button gets the focused card from Select and passes it to Perform, and the action's
 * callback changes the deck and takes the gold after the effect. Removals and changes then count a
 * use and refresh the texts, while a copy opens an award page whose result closes the window.
 * mConfig is null until Active sets it, which is why OnResume and IsUsable test it.
 */
#include "events/windows/services/RecycleUICtrl.h"

#include "engine/core/Log.h"
#include "engine/text/Text.h"
#include "engine/ui/CanvasGroup.h"
#include "events/windows/DivinationPage.h"
#include "events/windows/services/CardPreview.h"
#include "framework/audio/SoundManager.h"
#include "framework/core/Localize.h"
#include "player/state/GamePlayer.h"

namespace dusk {
namespace {

constexpr int kRemoveEffect = 4;
constexpr int kChangeEffect = 6;
constexpr float kTipFadeSeconds = 0.5f;

}  // namespace

RecycleUICtrl::RecycleUICtrl() : DeckServiceWindow(WindowDef::RecycleUI, CardPileFilter::NotTarot) {}

void RecycleUICtrl::Bind(Binder& bind) {
    DeckServiceWindow::Bind(bind);
    bind(mCloneItem, "RecycleUICardItem");
    bind(mGoldFrontText, "GoldFrontText");
    bind(mCardTip, "CardTip");
    bind.Add(mPreview, "CardTip");
    bind(mRecycleBtn, "RecycleBtn");
    bind(mChangeBtn, "ChangeBtn");
    bind(mCopyBtn, "CopyBtn");
    bind.Click("RecycleBtn", {this, &RecycleUICtrl::RecyleCard});
    bind.Click("ChangeBtn", {this, &RecycleUICtrl::ChangeCard});
    bind.Click("CopyBtn", {this, &RecycleUICtrl::CopyCard});
}

Routine RecycleUICtrl::Active(Any data) {
    co_await BaseUI::Active(data);
    mConfig = ValidateUIData<RecycleConfig>(data);
    const bool isCopy = mConfig->Type == RecycleType::Copy;
    Offer({mConfig->CostMoney, mConfig->costList, isCopy ? std::nullopt : std::optional(mConfig->number)});
}

void RecycleUICtrl::OnResume() {
    DeckServiceWindow::OnResume();
    if (mConfig) FillUI();
}

void RecycleUICtrl::FillUI() {
    ShowCost();
    // The text for removals and changes gives the number of the coming use: 1 at first, and 2
    // after one use.
    mGoldFrontText->SetText(mConfig->Type == RecycleType::Copy ? Localize("copy_card_cost_tips")
                                                               : Localize("recycle_times_tips", mCurIndex + 1));
    ShowAction();
}

void RecycleUICtrl::ShowAction() {
    mRecycleBtn->SetActive(mConfig->Type == RecycleType::Recyle);
    mChangeBtn->SetActive(mConfig->Type == RecycleType::Change);
    mCopyBtn->SetActive(mConfig->Type == RecycleType::Copy);
}

bool RecycleUICtrl::IsUsable(int cardID) const {
    // Only a change restricts the cards: levels 1 and 2 qualify, while level 3 or an id without a
    // row does not.
    if (!mConfig || mConfig->Type != RecycleType::Change) return true;
    const auto* card = TableDataExtension::GetCardInfo(cardID);
    return card && (card->CardLevel == 1 || card->CardLevel == 2);
}

void RecycleUICtrl::ShowTipsInfo(int cardID) {
    const auto* card = TableDataExtension::GetCardInfo(cardID);
    if (!card) return;
    if (!Localize(card->desc2).empty()) Log::Debug("隐藏多余的文本");
    mPreview->Show(*card);
    // Follows Show, which sets the second text again for each card; this window keeps it hidden
    // whatever it says.
    mPreview->HideSecondDescription();
}

// Gold is checked last, so its toast appears only when a card is focused and no use is running.
// Nothing is charged here, and `action` serves only the log.
Ref<RecycleUICtrl::CardItem> RecycleUICtrl::Select(std::string_view action) const {
    if (!IsOpenForUse()) return nullptr;
    const Ref<CardItem> item = FocusedItem();
    if (!item) Log::Error("{} should not select null!!!", action);
    return item && CheckGold(Price()) ? item : nullptr;
}

void RecycleUICtrl::RecyleCard() {
    const Ref<CardItem> item = Select("Recyle");
    if (!item) return;
    // The tip describes the card that is about to go. OnRecycled fades it in again only if cards
    // are left to describe.
    mCardTip->FadeTo(0, kTipFadeSeconds);
    SoundManager::Instance().PlayRecycleSound();
    Perform(item, kRemoveEffect, [this](int entry) { OnRecycled(entry); });
}

void RecycleUICtrl::OnRecycled(int entry) {
    RemoveEntry(entry);
    // Charged before CountUse, which moves Price() on to the next step: with prices 30 and 60, the
    // first removal must take 30.
    GamePlayer::Instance().AddGold(-Price());
    CountUse();
    FillUI();
    if (length() > 0) mCardTip->FadeTo(1, kTipFadeSeconds);
    ShowToast(Localize("Localization_39"));
    // The count already includes this removal. With a condition of 2, the first removal gives 1
    // and opens nothing, and the second opens the page.
    if (mCurIndex >= mConfig->condition) ShowPage<DivinationPage>({.ID = mConfig->bonusGather});
}

void RecycleUICtrl::ChangeCard() {
    if (const auto item = Select("Recyle")) Perform(item, kChangeEffect, [this](int entry) { OnChanged(entry); });
}

void RecycleUICtrl::OnChanged(int entry) {
    GamePlayer& player = GamePlayer::Instance();
    const int newID = TableDataExtension::TransformCard(CardAt(entry), player.OccuIndex());
    // The new card is looked up before anything is charged, so an id of 0 or less leaves the gold,
    // the deck and the count of uses as they were, although the effect has played.
    if (newID <= 0) return ShowToast(Localize("recycle_cannot_change"));
    player.AddGold(-Price());
    ReplaceEntry(entry, newID);
    CountUse();
    FillUI();
}

void RecycleUICtrl::CopyCard() {
    if (const auto item = Select("Copy")) Perform(item, kChangeEffect, [this](int entry) { OnCopied(entry); });
}

// No use is counted, so mCurIndex stays 0 and a copy costs the first price in the list.
void RecycleUICtrl::OnCopied(int entry) {
    GamePlayer::Instance().AddGold(-Price());
    // Runs with the page's result: whatever was selected there joins the deck, and then the
    // service is over.
    const auto take = [this](const AwardCardPage::Result& result) {
        GamePlayer::Instance().AddIntoCardPile(result.selectedCards);
        Close();
    };
    ShowPage<AwardCardPage>({.cardList = {CardAt(entry)},
                             .Selectable = true,
                             .Title = Localize("RECEIVED_THE_FOLLOWING_CARDS"),
                             .showBlack = false},
                            {this, take});
}

}  // namespace dusk
