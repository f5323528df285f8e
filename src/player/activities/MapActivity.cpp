/*
 * Runs the map screen, with Setup deciding whether the old windows survive before OnEnter loads
 * the map and its status pages. A player who has read the story gets the old windows back and the
 * map switch at once. For others the story page opens first and is handed the switch as its
 * callback.
 */
#include "battle/view/effects/ShakeCamera.h"
#include "framework/audio/SoundManager.h"
#include "framework/windows/BaseUI.h"
#include "framework/windows/SceneController.h"
#include "map/model/MapController.h"
#include "map/view/MapSwitchEffectUICtrl.h"
#include "player/activities/Activities.h"
#include "player/state/GamePlayer.h"
#include "player/windows/home/TipsUICtrl.h"
#include "player/windows/run/PlayerBloodUICtrl.h"
#include "player/windows/run/PlayerInfoUICtrl.h"
#include "progression/windows/start/GameStartStoryUICtrl.h"

namespace dusk {

void MapActivity::Setup(const IActivity* pre) {
    IActivity::Setup(pre);
    // Reading the flag also clears it, so one ended run drops the old windows once and later
    // visits keep them.
    const bool runEnded = std::exchange(GamePlayer::Instance().IsCleanOldMapWindow, false);
    if (runEnded || dynamic_cast<const LoginActivity*>(pre)) mWindows.Clear();
}

void MapActivity::OnEnter(const IActivity*) {
    ShakeCamera::Instance().SetControlledCamera(Camera::Main());
    LoadScene();
}

void MapActivity::OnLeave(const IActivity&) {
    BaseUI::ClosePage<PlayerInfoUICtrl>();
    BaseUI::ClosePage<PlayerBloodUICtrl>();
}

void MapActivity::LoadScene() {
    GamePlayer& player = GamePlayer::Instance();
    SceneController::Instance().LoadScene(player.CurMapScene(), true);
    UIMsgMgr::Instance().DispatchMessage(MsgDef::RESET_MAP_POINT);
    BaseUI::ShowPage<TipsUICtrl>();
    BaseUI::ShowPage<PlayerInfoUICtrl>();
    BaseUI::ShowPage<PlayerBloodUICtrl>();

    if (player.HasReadStory()) {
        BaseUI::ResumeWindow();
        ShowMapSwtich();
    } else {
        BaseUI::ShowPage<GameStartStoryUICtrl>(1, {this, &MapActivity::ShowMapSwtich});
    }

    player.IsFirstGame = false;
    if (MapController::IsValid()) MapController::Instance().LastMonseterID = 0;
}

void MapActivity::ShowMapSwtich() {
    GamePlayer& player = GamePlayer::Instance();
    // With a stored index of 1 and a game level of 2, the effect plays and 2 is stored; the next
    // entry compares 2 with 2 and only starts the music.
    if (player.MapSwitchIndex() < player.GameLevel()) {
        player.SetMapSwitchIndex(player.GameLevel());
        BaseUI::ShowPage<MapSwitchEffectUICtrl>({},
                                                {&player, [&player] { player.CheckGuide(GuideTopic::FirstMission); }});
    }
    SoundManager::Instance().PlayMapBGM(player.GameLevel(), true);
}

}  // namespace dusk
