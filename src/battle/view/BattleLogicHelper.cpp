/*
 * Turns messages from the UI bus into battle windows, the monster's intent, the battle music and
 * the hand-over of the result. Payloads arrive untyped, so the handlers unpack them with As or Or
 * before acting on them. BattleStage attaches the listener and sends several of the messages
 * itself.
 */
#include "battle/view/BattleLogicHelper.h"

#include "battle/rules/BattleSetup.h"
#include "battle/view/hud/BattleUICtrl.h"
#include "battle/view/windows/BattleDialogueUICtrl.h"
#include "battle/view/windows/BattleOverUICtrl.h"
#include "engine/core/Log.h"
#include "framework/core/UIMsgMgr.h"
#include "map/model/MapController.h"
#include "player/activities/GameManager.h"

namespace dusk {

constexpr std::string_view kDefaultBattleScene = "Velmora/Scenes/Greece";

void BattleLogicHelper::AttachListener() {
    UIMsgMgr& bus = UIMsgMgr::Instance();
    bus.AttachListener(MsgDef::UPDATE_BATTLE_UI, {this, &BattleLogicHelper::OnUpdateBattleUICallBack});
    bus.AttachListener(MsgDef::SHOW_BATTLE_END, {this, &BattleLogicHelper::OnShowBattleEnd});
    bus.AttachListener(MsgDef::SHOW_BATTLE_DIALOGUE, {this, &BattleLogicHelper::OnShowBattleDialogue});
    bus.AttachListener(MsgDef::EXIT_BATTLE, {this, &BattleLogicHelper::OnExitBattle});
    bus.AttachListener(MsgDef::MSG_SCENCE_LOAD_FINISH, {this, &BattleLogicHelper::OnSceneLoadFinish});
    bus.AttachListener(MsgDef::BATTLE_DATA_SAVE_TO_MAP, {this, &BattleLogicHelper::OnBattleDataSaveToMap});
    // These go to an empty handler, so this class does nothing on them, even on PLAY_BATTLE_BGM,
    // which it sends itself.
    for (const int id : {MsgDef::UPDATE_WEAPON_BAR, MsgDef::PLAY_BATTLE_BGM, MsgDef::STOP_BATTLE_BGM}) {
        bus.AttachListener(id, {this, &BattleLogicHelper::OnUnused});
    }
}

// Detaches by owner, so a handler added above needs no matching line here.
void BattleLogicHelper::DetachListener() { UIMsgMgr::Instance().DetachByObject(this); }

void BattleLogicHelper::OnUpdateBattleUICallBack(int, const Any& data, const Any&) {
    const auto players = data.As<GameData>();
    if (!players) return Log::Error("BattleLogicHelper.OnUpdateBattleUICallBack -> pParam1 is null, 刷新不了战斗UI");
    // The monster is the last of the two players, and its unused cards are its intent. Without a
    // battle window the refresh is dropped.
    if (auto* window = BaseUI::GetWindow<BattleUICtrl>()) window->RefreshIntent(players->back()->CardUnused());
}

void BattleLogicHelper::OnShowBattleEnd(int, const Any& result, const Any&) {
    const auto outcome = result.As<BattleResultEnum>();
    // Needs the battle window as well as a valid result, so a result that arrives when that window
    // is gone opens nothing.
    if (outcome && BaseUI::GetWindow<BattleUICtrl>()) BaseUI::ShowPage<BattleOverUICtrl>(*outcome);
}

void BattleLogicHelper::OnShowBattleDialogue(int, const Any& monsterID, const Any&) {
    const auto id = monsterID.As<int>();
    if (!id) return Log::Error("BattleLogicHelper.OnShowBattleDialogue -> pParam1 is null, 显示不了战斗对话");
    BaseUI::ShowPage<BattleDialogueUICtrl>(*id);
}

void BattleLogicHelper::OnExitBattle() { GameManager::Instance().RevertActivity(); }

void BattleLogicHelper::OnSceneLoadFinish(int, const Any& sceneName, const Any&) {
    // A payload that is not a string counts as another scene. For other scenes, neither the music
    // message nor IsBattleExit follows.
    if (sceneName.Or(std::string()) != kDefaultBattleScene) return;
    UIMsgMgr::Instance().DispatchMessage(MsgDef::PLAY_BATTLE_BGM);
    MapController::Instance().IsBattleExit = true;
}

void BattleLogicHelper::OnBattleDataSaveToMap(int, const Any& result, const Any& hero) {
    if (const auto outcome = result.As<BattleResultEnum>()) HandBackBattle(*outcome, *hero.As<PlayerData>());
}

}  // namespace dusk
