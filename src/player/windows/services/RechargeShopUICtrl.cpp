/*
 * Lets the player watch a rewarded ad for hourglasses. A tap that passes the checks stores the
 * payout in mPromised and asks ADManager for an ad; the prepared message shows it, and the
 * complete message takes the promise, pays it and starts the cool-down. Both handlers do nothing
 * without a promise. A watch on AdFreeTime keeps the cool-down text up to date.
 */
#include "player/windows/services/RechargeShopUICtrl.h"

#include "engine/text/Text.h"
#include "framework/core/Localize.h"
#include "framework/widgets/Pictures.h"
#include "player/ads/ADManager.h"
#include "player/backend/NetManager.h"
#include "player/state/GamePlayer.h"
#include "player/windows/services/LoadingUICtrl.h"
#include "progression/windows/tarot/AwardTarotUICtrl.h"
#include "tables/ConstantTable.h"

#include <charconv>

namespace dusk {
namespace {

/// What the next view pays: one digit of a constant, by the number of views used.
int NextPayout() {
    const ConstantTable& constants = Table<ConstantTable>();
    const std::string digits = std::to_string(std::max(0, constants.GetParam(ConstantTable::AdHourglasses)));
    const int views = constants.GetParam(ConstantTable::AdViewLimit);
    const int used = views - GamePlayer::Instance().AdRemainTimes();
    // With a constant of 5321 and 4 views, the first view pays 5, the second 3, and so on. The
    // index stops at the last view and at the last digit, so a short constant repeats its final
    // digit; the outer max covers more views remaining than the limit.
    return digits[std::max(0, std::min({used, views - 1, static_cast<int>(digits.size()) - 1}))] - '0';
}

}  // namespace

RechargeShopUICtrl::RechargeShopUICtrl() : BaseUI(WindowDef::RechargeShopUI, PanelType::PanelPopUp) {
    mEnterAnimation = TransitionType::Fade;
    mExitAnimation = TransitionType::Fade;
}

void RechargeShopUICtrl::Bind(Binder& bind) {
    bind(mTxtHourglassCount, "TxtHourglassCount");
    bind(mTxtFreeTimeDown, "TxtFreeTimeDown");
    bind(mImgAddHourglass, "BtnAddHourglass");
    bind(mTitle, "bgTitle");
    bind.Click("BtnAddHourglass", {this, &RechargeShopUICtrl::OnBtnAddHourglassClick});
    bind.Click("MaskBG", {this, &BaseUI::Close});
    bind.Click("BtnClose", {this, &BaseUI::Close});
    AttachListener(MsgDef::MSG_ADS_PREPARED, {this, &RechargeShopUICtrl::OnPreparedShowAD});
    AttachListener(MsgDef::MSG_ADS_COMPLETE, {this, &RechargeShopUICtrl::OnAdsComplete});
    Watch(GamePlayer::Instance().AdFreeTime, {this, &RechargeShopUICtrl::OnAdFreeTimeChange});
}

Routine RechargeShopUICtrl::Active(Any data) {
    // A promise left from an earlier opening must not be paid in this one.
    mPromised.reset();
    co_await BaseUI::Active(data);
    UtilExtension::SetSprite(mTitle, UtilExtension::AppendLanguage("shop_title"));
    UpdateBtnAddHourglassStatus(true);
}

void RechargeShopUICtrl::OnResume() {
    BaseUI::OnResume();
    mTxtHourglassCount->SetText(std::to_string(NextPayout()));
    // If no count-down starts, no change of AdFreeTime may follow, so an old time is cleared by
    // hand.
    if (GamePlayer::Instance().StartAdFreeCountDown() != GamePlayer::CountDown::Started) OnAdFreeTimeChange(0);
}

void RechargeShopUICtrl::OnAdFreeTimeChange(int seconds) {
    mTxtFreeTimeDown->SetText(seconds > 0 ? fmt::format("{:02} : {:02}", seconds / 60 % 60, seconds % 60) : "");
}

void RechargeShopUICtrl::OnBtnAddHourglassClick() {
    const GamePlayer& player = GamePlayer::Instance();
    if (player.AdFreeTime > 0) {
        ShowToast(Localize("recharge_shop_ui_ad_free_cd"), 2);
    } else if (!NetManager::IsNetConnectting()) {
        ShowToast(Localize("recharge_shop_ui_net_dont_connect"), 2);
    } else if (player.AdRemainTimes() <= 0) {
        ShowToast(Localize("recharge_shop_ui_enougth_times"));
    } else {
        // Set before the request, because the message handlers ignore an ad that has no promise.
        mPromised = NextPayout();
        ADManager::Instance().ShowOrLoadAd(ADType::Hourglass);
    }
}

void RechargeShopUICtrl::OnPreparedShowAD() {
    if (mPromised) ADManager::Instance().ShowRewardAd(ADType::Hourglass);
}

void RechargeShopUICtrl::OnAdsComplete() {
    // Taking the promise out also empties it, so a repeated message cannot pay twice.
    const std::optional<int> payout = std::exchange(mPromised, std::nullopt);
    if (!payout) return;
    // Paid now rather than when the award window shows it, so that quitting meanwhile keeps what the view earned.
    GamePlayer& player = GamePlayer::Instance();
    player.RecordAdFreeStartTime(*payout);
    player.StartAdFreeCountDown();
    AwardTarotUICtrl::ShowPaid(AwardTarotUICtrl::AwardType::Hourglass, *payout);
    mTxtHourglassCount->SetText(std::to_string(NextPayout()));
}

void RechargeShopUICtrl::OnPurchaseResult(bool succeeded, const std::string& text) {
    if (LoadingUICtrl* loading = FindWindow<LoadingUICtrl>()) loading->Close();
    if (!succeeded) {
        ShowToast(text, 2);
        return;
    }
    int count = 0;
    const char* end = text.data() + text.size();
    // The whole text must be a number: "60" is added, "60 pieces" is dropped. For an empty text or
    // a number too large for int, from_chars leaves count at 0, so nothing is added.
    if (std::from_chars(text.data(), end, count).ptr != end) return;
    GamePlayer::Instance().AddHourglass(count);
    GamePlayer::Instance().SaveGameData();
}

// Changes only the opacity; the button keeps taking taps.
void RechargeShopUICtrl::UpdateBtnAddHourglassStatus(bool enable) { mImgAddHourglass->color.a = enable ? 1 : 0.3f; }

}  // namespace dusk
