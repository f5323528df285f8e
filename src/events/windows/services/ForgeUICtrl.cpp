/*
 * Upgrades the focused card, for gold or as one of a number of free uses. Active turns the config
 * into the base window's terms, and each card that comes into focus reaches ShowMes, which fills
 * the previews and sets the button's look. A press takes the price and plays the effect, and
 * OnForgeSuccess then swaps the card and counts the use. UpgradeOf decides throughout whether a
 * card qualifies.
 */
#include "events/windows/services/ForgeUICtrl.h"

#include "engine/text/Text.h"
#include "events/windows/services/CardPreview.h"
#include "framework/audio/SoundManager.h"
#include "framework/core/Localize.h"
#include "framework/widgets/ControlLook.h"
#include "framework/widgets/Pictures.h"
#include "player/state/GamePlayer.h"
#include "tables/MapLayoutTables.h"
#include "tables/TableData.h"

namespace dusk {
namespace {

constexpr int kForgeEffect = 5;

/// Null for a card that cannot be upgraded.
const CardInfoTable::Line* UpgradeOf(int cardID) {
    // An upgradeId of 0 or less means there is no upgrade. An id without a row gives null too, so
    // callers need only one test.
    const auto* card = TableDataExtension::GetCardInfo(cardID);
    return card && card->upgradeId > 0 ? TableDataExtension::GetCardInfo(card->upgradeId) : nullptr;
}

}  // namespace

ForgeUICtrl::ForgeUICtrl() : DeckServiceWindow(WindowDef::ForgeUI, CardPileFilter::UpgradableNotTarot) {}

void ForgeUICtrl::Bind(Binder& bind) {
    DeckServiceWindow::Bind(bind);
    bind(mCloneItem, "ForgeUICardItem");
    bind(mGoldFrontText, "i#Once_Forged_1");
    bind(mForgePanel, "ForgePanel");
    bind(mBackdrop, "forgemachinebg");
    bind(mLimitTip, "LimitTip");
    bind(mForgeBtn, "ForgeBtn");
    bind.Add(mLeftTip, "CardTipUI_Left");
    bind.Add(mRightTip, "CardTipUI_Right");
    bind.Click("ForgeBtn", {this, &ForgeUICtrl::ForgeBtnCallBack});
}

Routine ForgeUICtrl::Active(Any data) {
    co_await BaseUI::Active(data);
    mConfig = ValidateUIData<ForgeConfig>(data);
    UtilExtension::SetIndivalSprite(mBackdrop, Table<SceneConfigTable>().ChapterPicture("service_forge"));
    Offer({mConfig->CostMoney, mConfig->mCostList, mConfig->CostMoney ? std::nullopt : std::optional(mConfig->number)});
    ShowDecoration("chinese_forging_machine", "english_forging_machine");
}

bool ForgeUICtrl::IsUsable(int cardID) const { return UpgradeOf(cardID) != nullptr; }

void ForgeUICtrl::ShowMes(int cardID) {
    const auto* card = TableDataExtension::GetCardInfo(cardID);
    if (!card) return;
    const auto* upgrade = UpgradeOf(cardID);
    mLeftTip->Show(*card);
    if (upgrade) mRightTip->ShowUpgrade(*card, *upgrade);
    // ShowUpgrade has already made the panel active through Show; this call is what hides the one
    // left from the previous card when there is no upgrade.
    mRightTip->SetActive(upgrade != nullptr);
    mLimitTip->SetActive(upgrade == nullptr);
    mForgePanel->SetActive(true);
    // A card at its top level is neither priced nor offered; a tap on the button still says why.
    ShowReady(*mForgeBtn, upgrade != nullptr);
    ShowCost();
}

void ForgeUICtrl::ForgeBtnCallBack() {
    const Ref<CardItem> item = FocusedItem();
    if (!item || !IsOpenForUse()) return;
    // Comes before the gold check, so a player short of gold hears that the card is at its top
    // level and not that money is missing.
    if (!IsUsable(item->CardID())) return ShowToast(Localize("current_is_the_highest_level"));

    SoundManager::Instance().PlayForgeUIClickSound();
    if (!CheckGold(Price())) return;
    mConfig->OnForge();
    // Price() depends on mCurIndex, which does not move until CountUse runs after the effect, so
    // this is the amount checked above. With prices 50 and 80, the first forge takes 50.
    GamePlayer::Instance().AddGold(-Price());
    SoundManager::Instance().PlayForgingSound();
    Perform(item, kForgeEffect, [this](int entry) { OnForgeSuccess(entry); });
}

void ForgeUICtrl::OnForgeSuccess(int entry) {
    // The press let through only a card with an upgrade, and the entry is not replaced while the
    // effect runs, so the result is not null. The swap comes before CountUse, whose closing test
    // looks for cards that can still be upgraded.
    ReplaceEntry(entry, UpgradeOf(CardAt(entry))->ID);
    CountUse();
    ShowToast(Localize("forgest_success"));
}

}  // namespace dusk
