/*
 * Shows the outcome of a battle and leads out of it. `Active` books the result and sets up the
 * buttons; each button then ends in one way on: the map, the settlement, practice, a revive or a
 * restart. `mLeaving` makes sure that one way on is taken, and `isRequestResurrection` marks that
 * the next advert messages belong to the revive. A loss is any result other than a win or an
 * escape, `None` included.
 */
#include "battle/view/windows/BattleOverUICtrl.h"

#include "battle/rules/GameController.h"
#include "battle/view/BattleStage.h"
#include "battle/view/windows/StartBattleUICtrl.h"
#include "framework/audio/BGMMgr.h"
#include "framework/audio/SoundManager.h"
#include "framework/core/Localize.h"
#include "framework/core/MsgDef.h"
#include "framework/widgets/ControlLook.h"
#include "framework/widgets/Pictures.h"
#include "map/model/MapController.h"
#include "player/activities/Activities.h"
#include "player/activities/GameManager.h"
#include "player/ads/ADManager.h"
#include "player/backend/NetManager.h"
#include "player/state/GamePlayer.h"
#include "player/windows/run/HourglassPrice.h"
#include "player/windows/services/RechargeShopUICtrl.h"
#include "progression/model/GameSettlementController.h"

namespace dusk {
namespace {

constexpr int kLastChapter = 3;

}  // namespace

void BattleOverUICtrl::Bind(Binder& bind) {
    bind(mBattle_Win, "BattleOver_Win");
    bind(mBattle_Lose, "BattleOver_Lose");
    bind(mBattle_Escape, "BattleOver_Escape");
    bind(mBattleOverFader, "black");
    bind(mRays, "Rays");
    bind(m_BtnConfirm, "BtnOnClick");
    bind(mObjTheResurrection, "TheResurrection");
    bind(mObjTheExitGame, "TheExitGame");
    bind(mBtnReChallenge, "BtnReChallenge");
    bind(mBtnLoseExit, "BtnLoseExit");
    bind(mTxtHourglassNum, "TxtHourglassNum");
    // Three buttons share one handler, which tells a win from a loss by `mIsWin` and not by the
    // button.
    for (const char* name : {"BtnOnClick", "BtnExitGame", "BtnLoseExit"}) {
        bind.Click(name, {this, &BattleOverUICtrl::OnConfirm});
    }
    bind.Click("BtnResurrection", {this, &BattleOverUICtrl::OnResurrection});
    bind.Click("BtnReChallenge", {this, &BattleOverUICtrl::OnReChallenge});
}

Routine BattleOverUICtrl::Active(Any data) {
    mIsWin = data.Or(BattleResultEnum::None);
    // Both flags start afresh, as they may be left over from an earlier battle.
    isRequestResurrection = false;
    mLeaving = false;
    AttachListener(MsgDef::MSG_ADS_PREPARED, {this, &BattleOverUICtrl::OnAdsPrepared});
    AttachListener(MsgDef::MSG_ADS_COMPLETE, {this, &BattleOverUICtrl::OnAdsComplete});

    BGMMgr::Instance().StopBGM();
    if (mIsWin == BattleResultEnum::Win) {
        SoundManager::Instance().PlayBattleWinSound();
    } else {
        SoundManager::Instance().PlayBattleFailSound();
    }
    if (mIsWin == BattleResultEnum::Win || mIsWin == BattleResultEnum::Escape) {
        BattleStage::Current()->ShowGrey(false);
        // Practice has no point on the map to save.
        if (!GamePlayer::Instance().IsPractice()) MapController::Instance().SaveChallengedPoint();
    }
    ShowLook();
    CalcData();
    co_return;
}

// Returning from the shop passes through here, so hourglasses bought there show at once and can
// enable the second try.
void BattleOverUICtrl::OnResume() {
    BaseUI::OnResume();
    if (mTxtHourglassNum) RefreshHourglassText();
}

void BattleOverUICtrl::ShowLook() {
    const bool goesOn = mIsWin == BattleResultEnum::Win || mIsWin == BattleResultEnum::Escape;
    // A revive needs a real run, a loss and at least one revive left.
    const bool canRevive =
        !goesOn && !GamePlayer::Instance().IsPractice() && GamePlayer::Instance().BattleResurrection() > 0;
    mBattleOverFader->FadeTo(1, 0.66f);
    mBattle_Win->SetActive(mIsWin == BattleResultEnum::Win);
    mRays->SetActive(mIsWin == BattleResultEnum::Win);
    mBattle_Escape->SetActive(mIsWin == BattleResultEnum::Escape);
    mBattle_Lose->SetActive(!goesOn);

    m_BtnConfirm->SetActive(goesOn);
    mBtnReChallenge->SetActive(!goesOn);
    mObjTheResurrection->SetActive(canRevive);
    // After a loss there is one exit button or the other: this one beside the revive offer,
    // `mObjTheExitGame` when there is no offer.
    mBtnLoseExit->SetActive(canRevive);
    mObjTheExitGame->SetActive(!goesOn && !canRevive);
}

void BattleOverUICtrl::RefreshHourglassText() {
    const int held = GamePlayer::Instance().Hourglass;
    const int price = RebattleCost();
    // Holding 3 at a price of 5 gives "3 / 5" with a coloured 3 and a button that looks
    // unavailable; holding 5 gives plain text and a ready button.
    mTxtHourglassNum->SetText(held < price ? fmt::format("<color=#EF3C00>{}</color> / {}", held, price)
                                           : fmt::format("{} / {}", held, price));
    ShowReady(*mBtnReChallenge, held >= price);
}

void BattleOverUICtrl::CalcData() const {
    GamePlayer& player = GamePlayer::Instance();
    const bool won = mIsWin == BattleResultEnum::Win;
    // Counted for every result, before the early return below for a battle without a map point.
    GameSettlementController::Instance().CalcBattleData(won);

    const auto point = player.UsingPointData();
    if (!point) return;
    if (won && point->IsDuplicatePoint) player.DuplicateChallengeWinPoint = player.UsingPointID();
    // Winning the end point of the last chapter moves the run on by a day.
    if (won && point->IsDuplicateEndPoint && player.GameLevel() == kLastChapter) {
        player.SetGameDay(player.GameDay() + 1);
    }
}

void BattleOverUICtrl::OnResurrection() {
    if (mLeaving) return;
    // Both checks come before any change of state, so after a refusal the button can be pressed
    // again.
    if (!NetManager::IsNetConnectting()) return ShowToast(Localize("recharge_shop_ui_net_dont_connect"));
    if (GamePlayer::Instance().AdRevivalTimes() <= 0) return ShowToast(Localize("recharge_shop_ui_enougth_times"));

    // Raised before the advert call, so that a message sent from within that call already counts
    // as the revive's. The button is hidden so that it can't ask twice.
    isRequestResurrection = true;
    mObjTheResurrection->SetActive(false);
    ADManager::Instance().ShowOrLoadAd(ADType::Revive);
}

void BattleOverUICtrl::OnAdsPrepared() {
    // Adverts loaded for other purposes send the same message; without a request it is ignored.
    if (isRequestResurrection) ADManager::Instance().ShowRewardAd(ADType::Revive);
}

void BattleOverUICtrl::OnAdsComplete() {
    // The request is used up here, so a second message does not revive again.
    if (!std::exchange(isRequestResurrection, false)) return;
    mLeaving = true;
    // Not saved: a restart plays the point again from its start, with its revive.
    Util::BattleOverRevive();
    Close();
}

void BattleOverUICtrl::OnReChallenge() {
    if (mLeaving) return;
    // The messages of a video name no type, so one that is watched in the shop must not count as the revive's.
    if (std::exchange(isRequestResurrection, false)) mObjTheResurrection->SetActive(true);

    GamePlayer& player = GamePlayer::Instance();
    // `mLeaving` stays false on this path, since the player comes back from the shop to this
    // window and must be able to choose again.
    if (player.Hourglass < RebattleCost()) return ShowPage<RechargeShopUICtrl>();

    mLeaving = true;
    // Paid before the count goes up, so that the price taken is the one shown even if it depends
    // on that count.
    player.AddHourglass(-RebattleCost());
    player.SetResurrectCount(player.ResurrectCount() + 1);
    // Saved before the restart, so that the payment is on record when the battle begins anew.
    player.SaveHourglass();
    Util::RestartBattle();
}

void BattleOverUICtrl::OnConfirm() {
    // Tests and sets in one step: a second press does nothing.
    if (std::exchange(mLeaving, true)) return;
    // A video that completes after this must not revive a hero whose battle has been left.
    isRequestResurrection = false;

    // Practice ends here: nothing is handed to the map.
    if (GamePlayer::Instance().IsPractice()) return GameManager::Instance().ChangeActivity<TrainActivity>();

    DispatchMessage(MsgDef::STOP_BATTLE_BGM);
    MapController::Instance().IsBattleWin = mIsWin;
    // Sent while the battle still exists, because the message carries its first player. It goes
    // out after a loss too.
    DispatchMessage(MsgDef::BATTLE_DATA_SAVE_TO_MAP, mIsWin, CurrentBattle()->Players().front());

    if (mIsWin != BattleResultEnum::Win && mIsWin != BattleResultEnum::Escape) {
        return GameManager::Instance().ChangeActivity<SettlementActivity>();
    }
    if (auto* starter = FindWindow<StartBattleUICtrl>()) starter->BattleOver();
    Close();
    GameManager::Instance().ChangeActivity<MapActivity>();
}

}  // namespace dusk
