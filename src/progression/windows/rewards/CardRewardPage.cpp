/*
 * Carries an offer from the stored terms to the player's choice. Accept stores the terms and
 * resets the page; OnStart and OnRefresh then schedule the fill, so Accept must have run before
 * them. Until the fill is done mUndecided is false and the buttons do nothing. The player then
 * takes what is offered or gives it up, which can raise max HP.
 */
#include "progression/windows/rewards/CardRewardPage.h"

#include "engine/text/Text.h"
#include "engine/ui/CanvasGroup.h"
#include "framework/audio/SoundManager.h"
#include "framework/core/AvgEventFuncDef.h"
#include "framework/core/Localize.h"
#include "framework/core/UIMsgMgr.h"
#include "player/state/GamePlayer.h"
#include "progression/windows/rewards/AwardPropertyPage.h"
#include "progression/windows/rewards/OutcomeText.h"
#include "progression/windows/rewards/RewardItem.h"

namespace dusk {

void CardRewardPage::Bind(Binder& bind) {
    RewardPage::Bind(bind);
    bind(mAbandonBtn, "AbandonBtn_Award");
    bind(mTxtAbandonAward, "TxtAbandonAward");
    bind(mMaskImage, "MaskBGImg");
    bind.Click("AbandonBtn_Award", WhileUndecided([this] { AbandonBtnCall(); }));
}

void CardRewardPage::Accept(Terms terms) {
    mTerms = std::move(terms);
    Reset();
    SoundManager::Instance().PlayCardAwardUISound();
}

void CardRewardPage::OnStart() {
    RewardPage::OnStart();
    FillSoon();
}

void CardRewardPage::OnRefresh() {
    RewardPage::OnRefresh();
    FillSoon();
}

void CardRewardPage::FillSoon() {
    // With no cards there is nothing to choose, so the page closes with the empty result from
    // Reset.
    if (mTerms.cards.empty()) return Close();
    Delay(0.15f, [this] {
        mMaskImage->FadeTo(1, 0.3f);
        FillUI();
    });
}

void CardRewardPage::FillUI() {
    Offer(mTerms.cards, mTerms.Selectable, mTerms.Title);
    // An offer of locked tarots alone could otherwise never be left.
    const bool isDeadEnd =
        mTerms.Selectable && std::ranges::none_of(mItems, [](const auto& item) { return item->CanPick(); });
    // Three locked tarots with Abandon false still show the button. PrideGain requires Abandon, so
    // leaving that way grants no max HP.
    mAbandonBtn->SetActive(mTerms.Abandon || isDeadEnd);
    mMaskImage->SetActive(mTerms.showBlack);
    const std::optional<int> gain = PrideGain();
    mTxtAbandonAward->SetActive(gain.has_value());
    if (gain) mTxtAbandonAward->SetText(Localize("abandon_card_get_max_hp", *gain));
}

void CardRewardPage::OkBtnCall() {
    if (!mTerms.Selectable) {
        mMaskImage->FadeTo(0, 0.66f);
        return Take(mItems);
    }
    // Pick accepts a lone pickable item even while it is off; switching it on makes it light up as
    // a chosen one does.
    if (mItems.size() == 1) mItems[0]->SetIsOn(true);
    const Ref<RewardItem> pick = Pick();
    pick ? Take({pick}) : ShowToast(Localize("900000"));
}

void CardRewardPage::AbandonBtnCall() {
    Decide();
    SoundManager::Instance().PlayGiveupCardSound();
    const std::optional<int> gain = PrideGain();
    if (!gain) return Close();

    constexpr int kMaxHP = static_cast<int>(AttrEnum::MaxHP);
    // The HP is granted here, and the page opened below only reports it. This page closes through
    // the callback given to that one.
    GamePlayer::Instance().AddProperty(kMaxHP, *gain);
    AwardPropertyPage::Param lines;
    lines.Properties = {
        {Localize("abandon_card_get_max_hp_tips"), fmt::format("{} +{}", OutcomeText::AttributeName(kMaxHP), *gain)}};
    ShowPage<AwardPropertyPage>(lines, {this, &CardRewardPage::Close});
}

std::optional<int> CardRewardPage::PrideGain() const {
    const GamePlayer& player = GamePlayer::Instance();
    if (!mTerms.Abandon || !player.IsEventUnLock(EventEnum::Global, AvgEventFuncDef::Pride)) return std::nullopt;
    // A parameter of 0 still counts as a gain: the optional then has a value, and the text is
    // shown with 0.
    return player.GetEventParam(EventEnum::Global, AvgEventFuncDef::Pride);
}

}  // namespace dusk
