/*
 * Plays the lines of a dialogue one after another on two speech plates. `Active` loads the lines
 * into a queue whose front is the line on screen. `ShowLine` shows the front and starts a timer;
 * the timer or a click calls `NextLine`, which drops the front and shows the next. An empty queue,
 * whether played out or never filled, marks the chat as finished and closes the window.
 */
#include "battle/view/windows/BattleDialogueUICtrl.h"

#include "battle/rules/GameController.h"
#include "engine/core/Log.h"
#include "framework/audio/BGMMgr.h"
#include "framework/core/Localize.h"
#include "tables/ConstantTable.h"
#include "tables/TableData.h"

namespace dusk {

void BattleDialogueUICtrl::DialogueItem::Show(std::string_view content) const {
    mTxtContent->SetText(Localize(content));
    // When one role speaks twice in a row, the fade-out from `Hide` is still running here and
    // would fight the fade-in.
    KillTweens(mCGRoot);
    mCGRoot->FadeTo(1, 0.4f);
}

void BattleDialogueUICtrl::DialogueItem::Hide() const {
    KillTweens(mCGRoot);
    mCGRoot->FadeTo(0, 0.6f);
}

void BattleDialogueUICtrl::Bind(Binder& bind) {
    for (const auto& [role, name] : std::map<int, std::string>{{1, "LeftDialogueItem"}, {2, "RightDialogueItem"}}) {
        // Creates the entry for the role. These two keys are the roles that `ReadLines` lets
        // through.
        bind(mDictDialogueItem[role].mCGRoot, name);
        bind(mDictDialogueItem[role].mTxtContent, name + "/TxtContent");
        bind.Click(name + "/ImgDialogueBg", {this, &BattleDialogueUICtrl::NextLine});
    }
}

Routine BattleDialogueUICtrl::Active(Any data) {
    co_await BaseUI::Active(data);
    mDataList.clear();
    if (const auto monsterID = data.As<int>()) {
        ReadLines(*monsterID);
        BGMMgr::Instance().StopBGM();
    } else {
        Log::Error("参数为空");
    }
    // Also reached after an error: the queue is then empty, so the battle is still told that the
    // chat is over.
    ShowLine();
}

void BattleDialogueUICtrl::ReadLines(int monsterID) {
    if (monsterID <= 0) return Log::Error("怪物ID不对，monsterID：{}", monsterID);
    const MonsterTable::Line* monster = Table<MonsterTable>().GetLine(monsterID);
    if (!monster) return Log::Error("找不到对应怪物信息，monsterID：{}", monsterID);

    mDataList = Table<MonsterBattleDialogueTable>().GetRoleDialogueListByID(monster->BeforeDialogueID);
    if (mDataList.empty()) {
        Log::Error("这个怪物没有战前对话，monsterID:{}, BeforeDialogueID：{}", monsterID, monster->BeforeDialogueID);
    }
    // `ShowLine` and `NextLine` look plates up with `at`, which throws for an unknown role.
    if (std::erase_if(mDataList, [this](const auto* line) { return !mDictDialogueItem.contains(line->Role); })) {
        Log::Error("dialogue {} has a line whose role is neither 1 nor 2", monster->BeforeDialogueID);
    }
}

void BattleDialogueUICtrl::ShowLine() {
    if (mDataList.empty()) {
        if (const auto& game = CurrentBattle()) game->chatFinished = true;
        return Close();
    }
    mDictDialogueItem.at(mDataList.front()->Role).Show(mDataList.front()->Content);
    // Integer division drops the rest: 250 gives 2 seconds, and 99 gives 0.
    const int wholeSeconds = Table<ConstantTable>().GetParam(ConstantTable::DialogueInterval) / 100;
    mDelayNextDialogue = Delay(static_cast<float>(wholeSeconds), [this] { NextLine(); });
}

void BattleDialogueUICtrl::NextLine() {
    // A click can still arrive while the window closes, when no line is left.
    if (mDataList.empty()) return;
    // Without this, the timer of a line that was clicked away would fire during the next one and
    // cut it short.
    mDelayNextDialogue.Destroy();
    mDictDialogueItem.at(mDataList.front()->Role).Hide();
    mDataList.erase(mDataList.begin());
    ShowLine();
}

}  // namespace dusk
