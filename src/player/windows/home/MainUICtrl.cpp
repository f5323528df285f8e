/*
 * Runs the buttons that lie over the home scene and sets the scene's music. Bind looks up the
 * widgets and attaches the clicks, then Active picks between the start tap and the training room
 * by IsFirstGame. The tap goes through OnEnterGame to the scene's intro and swaps the two buttons.
 * The developer's buttons that add currency change GamePlayer and then call UpdateTarotValue, as
 * OnResume does, so that their captions follow the balance.
 */
#include "player/windows/home/MainUICtrl.h"

#include "engine/core/Log.h"
#include "engine/text/Text.h"
#include "framework/audio/BGMMgr.h"
#include "framework/audio/SoundManager.h"
#include "player/activities/GameManager.h"
#include "player/ads/ADManager.h"
#include "player/state/GamePlayer.h"
#include "player/windows/home/MainManager.h"
#include "player/windows/home/StoreNoticeUICtrl.h"
#include "player/windows/home/SystemSettingUICtrl.h"
#include "player/windows/home/TipsUICtrl.h"

namespace dusk {

void MainUICtrl::Bind(Binder& bind) {
    bind(mBtnBackground, "BtnBackground");
    bind(mBtnTrainRoom, "BtnTrainRoom");
    bind.Click("BtnBackground", {this, &MainUICtrl::OnEnterGame});
    bind.Click("BtnTrainRoom", {this, [] { GameManager::Instance().ChangeActivity<TrainActivity>(); }});
    BindDeveloperButtons(bind);
}

// Active hides mBtnTestAds and mObjBtnGroup, so both must be bound here before it runs.
void MainUICtrl::BindDeveloperButtons(Binder& bind) {
    bind(mObjBtnGroup, "ObjBtnGroup");
    bind(mBtnTestAds, "BtnTestAds");
    bind(mTxtAddCrystal, "TxtAddCrystal");
    bind(mTxtAddHourglass, "TxtAddHourglass");

    // The helper captures by reference and is used only inside this method. The actions run later,
    // on a click, so they may capture this but no local.
    const auto click = [&](std::string_view name, auto action) { bind.Click(name, {this, action}); };
    click("BtnEmail", [] { Log::Debug("邮件"); });
    click("BtnAdventureNotes", [] {
        Log::Debug("冒险笔记");
        ShowPage<SystemSettingUICtrl>();
    });
    // BtnArtifact and BtnInfiniteMode do nothing.
    click("BtnCleanCache", [] { GamePlayer::Instance().CleanPlayerData(); });
    click("BtnCleanPlayerInfo", [] { GamePlayer::Instance().CleanLocalData(); });
    click("BtnHighQuality", [] { GameManager::SetQuality(2); });
    click("BtnMidQuality", [] { GameManager::SetQuality(1); });
    click("BtnAddCrystal", [this] {
        GamePlayer::Instance().AddCrystal(1000);
        UpdateTarotValue();
    });
    click("BtnAddHourglass", [this] {
        GamePlayer::Instance().AddHourglass(10);
        UpdateTarotValue();
    });
    click("BtnTestAds", [this] {
        ADManager::Instance().ShowRewardAd(ADType::Revive);
        mBtnTestAds->SetActive(false);
    });
}

Routine MainUICtrl::Active(Any data) {
    co_await BaseUI::Active(data);
    mBtnTestAds->SetActive(false);
    SetBtnRootActive(false);
    // The toast window attaches its SHOW_TIPS listener while binding, so toasts need it open
    // first.
    ShowPage<TipsUICtrl>();

    GamePlayer& player = GamePlayer::Instance();
    ShowTitle(player.IsFirstGame);
    if (auto notices = player.TakeStoreNotices(); !notices.empty()) ShowPage<StoreNoticeUICtrl>(std::move(notices));
    if (player.WhetherSound())
        SoundManager::Instance().PlayMainUIBGM();
    else
        BGMMgr::Instance().StopBGM();
}

void MainUICtrl::OnResume() {
    BaseUI::OnResume();
    UpdateTarotValue();
}

void MainUICtrl::OnEnterGame() {
    if (const Ref<MainManager> scene = MainManager::Instance()) scene->PlayEnterGame();
    ShowTitle(false);
}

// Exactly one of the two buttons is active after each call.
void MainUICtrl::ShowTitle(bool show) {
    mBtnBackground->SetActive(show);
    mBtnTrainRoom->SetActive(!show);
}

// The +1000 and +10 in the captions repeat the amounts in the click handlers, so change both
// together. The number in brackets is the balance.
void MainUICtrl::UpdateTarotValue() {
    GamePlayer& player = GamePlayer::Instance();
    player.UpdateCrystal();
    player.UpdateHourglass();
    mTxtAddCrystal->SetText(fmt::format("+1000水晶({})", player.Crystal.Value()));
    mTxtAddHourglass->SetText(fmt::format("+10沙漏({})", player.Hourglass.Value()));
}

}  // namespace dusk
