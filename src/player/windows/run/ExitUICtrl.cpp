/*
 * Pauses a run and offers the ways on: resume, fight again, leave for now or give up. Active
 * chooses the buttons by whether a battle is running and whether it is practice, and OnResume
 * refreshes the price. Fighting again goes through the hourglass payment, giving up through a
 * question whose answer returns to OnGiveUpAnswered, and both exits through LeaveFor. The sound
 * button changes the shared setting and picks the fitting music.
 */
#include "player/windows/run/ExitUICtrl.h"

#include "battle/view/BattleStage.h"
#include "engine/text/Text.h"
#include "engine/ui/Image.h"
#include "framework/audio/BGMMgr.h"
#include "framework/audio/SoundManager.h"
#include "framework/core/Localize.h"
#include "framework/core/WindowDef.h"
#include "framework/windows/NetWindowsMgr.h"
#include "map/model/MapController.h"
#include "player/activities/Activities.h"
#include "player/activities/GameManager.h"
#include "player/state/GamePlayer.h"
#include "player/windows/home/SoundSwitch.h"
#include "player/windows/run/GuideUICtrl.h"
#include "player/windows/run/HourglassPrice.h"
#include "player/windows/services/CommonCheckUICtrl.h"

namespace dusk {

namespace {

/// Either way out of a practice battle leads back to the training room.
template <class Activity>
void LeaveFor() {
    if (GamePlayer::Instance().IsPractice()) return GameManager::Instance().ChangeActivity<TrainActivity>();
    GameManager::Instance().ChangeActivity<Activity>();
}

// The battle window may not exist, or may exist without running, and neither counts as a battle.
bool IsInBattle() {
    const BaseUI* battle = NetWindowsMgr::Instance().Find(WindowDef::BattleUI);
    return battle && battle->WinIsRunning();
}

// Tries the paused track first. If there is none to resume, it starts the last monster's music in
// a battle, or else the map's.
void ResumeMusic() {
    if (BGMMgr::Instance().ResumeBGM()) return;
    const GamePlayer& player = GamePlayer::Instance();
    if (IsInBattle()) return SoundManager::Instance().PlayMonsterBGM(MapController::Instance().LastMonseterID);
    // The flag is true once the switch index reaches the level: level 2 with index 2 gives true,
    // with index 1 false.
    SoundManager::Instance().PlayMapBGM(player.GameLevel(), player.MapSwitchIndex() >= player.GameLevel());
}

}  // namespace

ExitUICtrl::ExitUICtrl() : BaseUI(WindowDef::ExitUI, PanelType::PanelPopUp) { mEnterAnimation = TransitionType::Fade; }

void ExitUICtrl::Bind(Binder& bind) {
    bind(mBtnReBattle, "BtnReBattle");
    bind(mTxtHourglassNum, "TxtHourglassNum");
    bind(mTxtSound, "TxtSound");
    bind(mImgSound, "ImgSound");
    bind.Click("BtnHelpInfo", {this, [] { ShowPage<GuideUICtrl>(GuideTopic::Setting); }});
    bind.Click("BtnReBattle", {this, &ExitUICtrl::OnBtnReBattleClick});
    bind.Click("BtnTmpExit", {this, &ExitUICtrl::OnBtnTmpExitClick});
    bind.Click("BtnGiveupGame", {this, &ExitUICtrl::OnBtnGiveupGameClick});
    bind.Click("BtnClose", {this, &ExitUICtrl::Close});
    bind.Click("BtnResume", {this, &ExitUICtrl::Close});
    bind.Click("BtnSound", {this, &ExitUICtrl::OnBtnSoundClick});
}

Routine ExitUICtrl::Active(Any data) {
    co_await BaseUI::Active(data);
    mBtnReBattle->SetActive(IsInBattle());
    Item("BtnGiveupGame")->SetActive(!GamePlayer::Instance().IsPractice());
    ShowSoundSwitch(*mImgSound, *mTxtSound);
}

// The balance can change in the shop that a refused payment opens, so the text is built anew here.
// Holding 1 against a price of 3 reads "1 / 3" with the 1 in red.
void ExitUICtrl::OnResume() {
    BaseUI::OnResume();
    if (mTxtHourglassNum)
        mTxtHourglassNum->SetText(fmt::format("{} / {}", HourglassesAgainst(RebattleCost()), RebattleCost()));
}

void ExitUICtrl::OnBtnReBattleClick() {
    // On a refusal the shop is already open and this window stays, so the player can try again.
    if (!PayHourglassesOrShop(RebattleCost())) return;
    // The payment itself does not save, so the new balance is stored before the battle starts.
    GamePlayer::Instance().SaveHourglass();
    // Left open, it would come back with the new battle and could be paid twice.
    Close();
    Util::StartBattle();
}

void ExitUICtrl::OnBtnTmpExitClick() {
    // Both battle flags are reset before the activity changes, so no result is carried out of the
    // run.
    MapController::Instance().IsBattleWin = BattleResultEnum::None;
    MapController::Instance().IsBattleExit = false;
    LeaveFor<LoginActivity>();
    Close();
}

// One stray tap must not lose a whole run, so the player is asked first.
void ExitUICtrl::OnBtnGiveupGameClick() {
    ShowPage<CommonCheckUICtrl>(
        CommonCheckUICtrl::Question{Localize("run_give_up_title"), Localize("run_give_up_warning"),
                                    Localize("run_give_up_confirm"), Localize("run_carry_on")},
        {this, &ExitUICtrl::OnGiveUpAnswered});
}

// Declining leaves the pause window open and the run untouched.
void ExitUICtrl::OnGiveUpAnswered(const bool& confirmed) {
    if (!confirmed) return;
    Close();
    LeaveFor<SettlementActivity>();
}

void ExitUICtrl::OnBtnSoundClick() {
    GamePlayer& player = GamePlayer::Instance();
    // ResumeMusic and the button follow the new state, so it is set first and saved last.
    player.SetWhetherSound(!player.WhetherSound());
    player.WhetherSound() ? ResumeMusic() : BGMMgr::Instance().StopBGM();
    ShowSoundSwitch(*mImgSound, *mTxtSound);
    player.SaveWhetherSound();
}

}  // namespace dusk
