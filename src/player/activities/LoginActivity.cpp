/*
 * Prepares the home screen: quality is applied under the transition's cover, and on entry the
 * tables and saved data are loaded before the main view is shown.
 */
#include "player/activities/Activities.h"
#include "player/activities/GameManager.h"
#include "player/backend/NetManager.h"
#include "player/state/GamePlayer.h"
#include "player/windows/home/MainManager.h"
#include "player/windows/home/MainUICtrl.h"
#include "tables/MapRelationTables.h"

namespace dusk {

void LoginActivity::Setup(const IActivity* pre) {
    IActivity::Setup(pre);
    GameManager::RefreshQuality();
}

void LoginActivity::OnEnter(const IActivity*) {
    MapRelationTable::InitTable();
    GamePlayer& player = GamePlayer::Instance();
    player.LoadGameData();
    player.LoadPlayerData();
    // The page below opens without waiting for the reply, so the player's key may still be empty.
    NetManager::Instance().RequestSSO();

    const Ref<MainManager> scene = MainManager::Instance();
    scene->ShowMainView();
    BaseUI::ShowPage<MainUICtrl>();
    player.LoadTarotData();
    if (!player.IsFirstGame) scene->PlayEnterGameEnd();
}

}  // namespace dusk
