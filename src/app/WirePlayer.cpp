/*
 * Connects the player, sound and network code to the windows and controllers it may not include
 * itself. Each hook is a stored function that the lower code calls when it needs the layer above.
 * StartGame runs this before the start scene loads.
 */
#include "app/Wiring.h"
#include "framework/audio/SoundHooks.h"
#include "map/model/MapController.h"
#include "player/activities/AppMgr.h"
#include "player/backend/NetManager.h"
#include "player/state/GamePlayer.h"
#include "player/state/PlayerContext.h"
#include "player/windows/run/GuideUICtrl.h"
#include "player/windows/services/AnnouncementUICtrl.h"
#include "player/windows/services/CommonCheckUICtrl.h"
#include "player/windows/services/StandInAdNetwork.h"

namespace dusk {

void WirePlayer() {
    InstallPlayerContext();
    Services::Install<IAdNetwork>(std::make_shared<StandInAdNetwork>());

    GamePlayerHooks& player = Service<GamePlayerHooks>();
    player.resetMapCache = [] { MapController::Instance().ResetCacheData(); };
    player.showGuide = [](GuideTopic topic) { BaseUI::ShowPage<GuideUICtrl>(topic); };

    SoundHooks& sound = Service<SoundHooks>();
    // The sound hooks look the settings up at each call, so a volume changed later is heeded with
    // no new wiring.
    sound.whetherSound = [] { return GamePlayer::Instance().WhetherSound(); };
    sound.bgmVolume = [] { return AppMgr::Instance().BGMVolume(); };
    sound.sfVolume = [] { return AppMgr::Instance().SFVolume(); };

    NetHooks& net = Service<NetHooks>();
    net.showMail = [](const MailList& mails) { BaseUI::ShowPage<AnnouncementUICtrl>(mails); };
    net.showUpdateGate = [](const std::string& message) { BaseUI::ShowPage<CommonCheckUICtrl>(message); };
}

}  // namespace dusk
