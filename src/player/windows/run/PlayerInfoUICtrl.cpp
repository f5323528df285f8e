/*
 * Runs the bar shown during a run, fed from three sides: watched values of GamePlayer, messages
 * that OnUIInit routes into OnMessage, and pure events once Active has registered for them. Active
 * paints the bar from the current state, so one rebuilt in the middle of a run catches up on what
 * it missed. The back button depends on other windows: a request is only remembered, and
 * ShowBackButton decides from the window stack.
 */
#include "player/windows/run/PlayerInfoUICtrl.h"

#include "engine/text/Text.h"
#include "framework/core/Localize.h"
#include "framework/core/MsgDef.h"
#include "framework/core/NodeDef.h"
#include "framework/core/WindowDef.h"
#include "framework/windows/NetWindowsMgr.h"
#include "map/model/MapController.h"
#include "player/state/GamePlayer.h"
#include "player/windows/run/ExitUICtrl.h"
#include "player/windows/run/MyCardPileUICtrl.h"
#include "player/windows/run/PlayerStateUICtrl.h"
#include "player/windows/run/UpgradeUICtrl.h"
#include "tables/MapLayoutTables.h"
#include "tables/TableData.h"

namespace dusk {

// Kept off the stack, because ShowBackButton asks for the top window and the bar itself must not
// be the answer.
PlayerInfoUICtrl::PlayerInfoUICtrl() : BaseUI(WindowDef::PlayerInfoUI, PanelType::PanelFixed) { mInStack = false; }

void PlayerInfoUICtrl::Bind(Binder& bind) {
    bind(mRoot, "Root");
    bind(mBtnBack, "BtnBack");
    bind(mObjLevelUpBtn, "ObjLevelUpBtn");
    bind(mObjOtherBtn, "ObjOtherBtn");
    bind(mObjTheLastJudgment, "ObjTheLastJudgment");
    bind(mTxtCardPileCount, "TxtCardPileCount");
    bind(mTxtMapName, "TxtMapName");
    bind(mTxtLastJudgmentDay, "TxtLastJudgmentDay");
    bind.Click("BtnBack", {this, [] { PopWindow(); }});
    bind.Click(TransDef::CardPileTrans, {this, [] { ShowPage<MyCardPileUICtrl>(); }});
    // The click only asks GamePlayer to level up; this bar opens UpgradeUICtrl on the LEVEL_UP
    // message.
    bind.Click("BtnLevelUp", {&GamePlayer::Instance(), &GamePlayer::LevelUp});
    bind.Click("BtnExit", {this, [] { ShowPage<ExitUICtrl>(); }});
}

void PlayerInfoUICtrl::OnBtnPlayerInfoClick() { ShowPage<PlayerStateUICtrl>(); }

void PlayerInfoUICtrl::OnUIInit() {
    BaseUI::OnUIInit();
    for (const int id : {MsgDef::LEVEL_UP, MsgDef::SHOW_LEVEL_UP_BTN, MsgDef::SHOW_ACTIVE_BTN, MsgDef::SHOW_PLAYER_INFO,
                         MsgDef::SHOW_THE_LAST_JUDGMENT_INFO}) {
        AttachListener(id, {this, &PlayerInfoUICtrl::OnMessage});
    }
}

Routine PlayerInfoUICtrl::Active(Any data) {
    co_await BaseUI::Active(data);
    GamePlayer& player = GamePlayer::Instance();
    Watch(player.CardPileCount, {this, &PlayerInfoUICtrl::OnCardPileCountChange});
    Watch(player.JudgmentDay, {this, &PlayerInfoUICtrl::OnJudgmentDayChange});
    OnCardPileCountChange(player.CardPileCount);
    // Hides the panel on day 0. The next call shows it only when the day is above 0, so the two
    // agree.
    OnJudgmentDayChange(player.GameDay());
    ShowTheLastJudementInfo(true);
    // A level earned while no bar was up, in a battle or before a relaunch, is still there to be taken.
    mObjLevelUpBtn->SetActive(player.HasEarnedLevel());
    const SceneConfigTable::Line* scene = Table<SceneConfigTable>().GetLine(player.GameLevel());
    mTxtMapName->SetText(scene ? Localize(scene->SceneName) : "");
    ExecutePureEvents::RegisterEvent(this);
    MapController::Instance().SetCurMonsterID(0);
    // A rebuilt bar finds the window that asked for its button still on top.
    ShowBackButton();
}

// The button follows the stack rather than the order of the requests: a window that closes while covered also says
// it gives the button up, and that must not take it from the window above.
void PlayerInfoUICtrl::GoBack(PureBoolEventData data) {
    // Only a request moves mBackFor; a false flag leaves it alone and merely has the button judged
    // again.
    if (data.Flag) mBackFor = NetWindowsMgr::Instance().Stack().Top();
    ShowBackButton();
}

void PlayerInfoUICtrl::ShowBackButton() {
    const BaseUI* top = NetWindowsMgr::Instance().Stack().Top();
    // An empty stack hides the button, and so does a top window that is closing or is not the last
    // one to ask.
    mBtnBack->SetActive(top && top == mBackFor.Get() && top->WinIsRunning() && !top->IsClosing());
}

void PlayerInfoUICtrl::ShowTheLastJudementInfo(PureBoolEventData data) {
    mObjTheLastJudgment->SetActive(data.Flag && GamePlayer::Instance().GameDay() > 0);
}

// LEVEL_UP opens the upgrade page even without a payload, and a bool sent with it then sets the
// button. SHOW_LEVEL_UP_BTN ignores its payload; the other messages do nothing without one.
void PlayerInfoUICtrl::OnMessage(int id, const Any& first, const Any&) {
    if (id == MsgDef::SHOW_LEVEL_UP_BTN) return mObjLevelUpBtn->SetActive(true);
    if (id == MsgDef::LEVEL_UP) ShowPage<UpgradeUICtrl>();
    if (!first.HasValue()) return;
    const bool show = *ValidateUIData<bool>(first);
    switch (id) {
        case MsgDef::LEVEL_UP: return mObjLevelUpBtn->SetActive(show);
        case MsgDef::SHOW_ACTIVE_BTN: return ActiveOtherBtn(show);
        case MsgDef::SHOW_PLAYER_INFO: return mRoot->SetActive(show);
        default: return ShowTheLastJudementInfo(show);
    }
}

void PlayerInfoUICtrl::OnCardPileCountChange(int count) { mTxtCardPileCount->SetText(std::to_string(count)); }

// Counts the current day as still left: of 10 days, day 1 shows 10 and day 10 shows 1.
void PlayerInfoUICtrl::OnJudgmentDayChange(int day) {
    if (day == 0) return mObjTheLastJudgment->SetActive(false);
    mTxtLastJudgmentDay->SetText(Localize("level3_last_day", GamePlayer::Instance().GameTotalDay() - day + 1));
}

}  // namespace dusk
