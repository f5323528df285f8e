/*
 * Carries a map event into its battle and the battle's outcome into the right result. Active
 * stores the config, OnStart resolves the opponent and launches the fight, and BattleOver then
 * arms the status that OnRefresh acts on. The event and monster rows found before the battle are
 * kept in members because the victory page needs them afterwards.
 */
#include "battle/view/windows/StartBattleUICtrl.h"

#include "battle/rules/BattleSettings.h"
#include "battle/view/BattleStage.h"
#include "battle/view/windows/BattleWinCtrl.h"
#include "engine/core/Log.h"
#include "framework/core/Localize.h"
#include "framework/windows/SceneController.h"
#include "map/model/MapController.h"
#include "player/activities/Activities.h"
#include "player/activities/GameManager.h"
#include "player/state/GamePlayer.h"
#include "progression/windows/rewards/AwardPropertyPage.h"
#include "tables/TableData.h"

namespace dusk {

Routine StartBattleUICtrl::Active(Any data) {
    // Stored before the base routine runs, so that StartBattle finds it. A wrong parameter is only
    // logged here; StartBattle closes the window for it.
    mConfig = data.As<StartBattleConfig>();
    if (!mConfig) Log::Error("[StartBattleUICtrl] active with error param");
    co_await BaseUI::Active(data);
}

void StartBattleUICtrl::OnStart() {
    BaseUI::OnStart();
    mBattleStatus = Status::Starting;
    StartBattle();
}

void StartBattleUICtrl::StartBattle() {
    if (!mConfig) return Close();
    // The player has asked to leave the map, as through the pause window while a night's fight was chosen. The
    // battle would take the place of that way out and be fought on a run reloaded from the store, so it is left
    // unfought: the point is played from the map at the next visit.
    if (!GameManager::Instance().IsCurrent<MapActivity>()) return;
    mMonsterEvent = Table<MonsterEventTable>().GetLineByIDAndPointLv(mConfig->MonsterEventID, mConfig->MonsterLV);
    mMonsterSelect = mConfig->MonsterInfo;
    // A monster named in the config wins over the event's gather. The event is tested first
    // because its gather ID is read from it.
    if (mMonsterEvent && !mMonsterSelect) {
        mMonsterSelect = Table<MonsterSelectTable>().GetLineByGatherID(mMonsterEvent->MonsterGatherID);
    }
    if (!mMonsterEvent || !mMonsterSelect) {
        Log::Error("no opponent for monster event {} at level {}", mConfig->MonsterEventID, mConfig->MonsterLV);
        return Close();
    }

    // The settings and the monster ID are global state for the coming battle, so they are filled
    // in before it is started.
    BattleSettings& settings = BattleSettings::Instance();
    settings.IsCanBeSneak = mMonsterEvent->IsCanBeSneak == 1;
    settings.monsterEventInfo = mMonsterEvent;
    MapController::Instance().SetCurMonsterID(mMonsterSelect->MonsterID);
    Util::StartBattle();
}

void StartBattleUICtrl::OnRefresh() {
    BaseUI::OnRefresh();
    // The first show and a refresh during the battle stop here. Moving on to ShowingResult at once
    // keeps a later refresh from opening the result twice.
    if (mBattleStatus != Status::Over) return;
    mBattleStatus = Status::ShowingResult;

    switch (MapController::Instance().IsBattleWin) {
        case BattleResultEnum::Win: return ShowVictory();
        case BattleResultEnum::Escape: return ShowEscape();
        case BattleResultEnum::Lose: SceneController::Instance().LoadScene(SceneDef::GameSettlementScene); break;
        case BattleResultEnum::None: break;
    }
}

void StartBattleUICtrl::ShowVictory() {
    // Winning the last level skips the reward window and goes straight to the closing activity.
    if (MapController::Instance().IsLastLevel()) return GameManager::Instance().ChangeActivity<GamePassActivity>();
    ShowPage<BattleWinCtrl>({mMonsterEvent, mMonsterSelect}, {this, &StartBattleUICtrl::Close});
}

void StartBattleUICtrl::ShowEscape() {
    GamePlayer& player = GamePlayer::Instance();
    // With Gold at 120 and BattleGold at 90, the notice names a loss of 30, and the callback then
    // sets the gold to 90. At zero or below, the notice has only its title.
    const int lost = player.Gold - player.BattleGold;
    AwardPropertyPage::AwardPropertyData notice;
    notice.Properties.push_back(
        {.desc = Localize("monster_escape_title"), .info = lost > 0 ? Localize("monster_escape_desc", lost) : ""});
    ShowPage<AwardPropertyPage>(notice, {this, [this, &player] {
                                             player.SetGold(player.BattleGold);
                                             Close();
                                         }});
}

}  // namespace dusk
