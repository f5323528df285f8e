/*
 * Shows the lines of one story page one after another; a tap on the speed button or the talk image
 * moves on, and the tap after the last line marks the story read and closes the window. `Active`
 * picks the lines before the base class brings the window up, and shows the first one only if
 * there is one. If the table yields no lines, `OnStart` logs that and leaves by the same exit. The
 * player info is hidden by message on opening and brought back by `Hide`.
 */
#include "progression/windows/start/GameStartStoryUICtrl.h"

#include "engine/core/Log.h"
#include "engine/text/Text.h"
#include "framework/core/Localize.h"
#include "framework/widgets/Pictures.h"
#include "player/state/GamePlayer.h"

namespace dusk {

GameStartStoryUICtrl::GameStartStoryUICtrl() : BaseUI(WindowDef::GameStartStoryUI, PanelType::PanelPopUp) {
    mExitAnimation = TransitionType::LowerCurtain;
}

void GameStartStoryUICtrl::Bind(Binder& bind) {
    bind(mStoryImg, "Story");
    bind(mTalkText, "TalkText");
    bind(mLevel, "level");
    bind(mNextTab, "NextTab");
    for (const char* name : {"SpeedBtn", "TalkImg"})
        bind.Click(name, {this, &GameStartStoryUICtrl::OnSpeedBtnCallBack});
}

Routine GameStartStoryUICtrl::Active(Any data) {
    DispatchMessage(MsgDef::SHOW_PLAYER_INFO, false);
    mNextTab->SetText(Localize("Localization_5"));
    InitStory();
    if (!mDataList.empty()) {
        UtilExtension::SetRawImage(mStoryImg, mDataList.front()->Img);
        mLevel->SetText(mDataList.front()->RomanNum);
        ShowPart();
    }
    co_await BaseUI::Active(data);
}

void GameStartStoryUICtrl::OnStart() {
    BaseUI::OnStart();
    if (!mDataList.empty()) return;
    Log::Error("The opening story has no page for chapter {}", GamePlayer::Instance().LastStory());
    // Leaves through a zero delay, so the window is not closed from inside its own `OnStart`.
    Delay(0, [this] { GoToSelectEventUI(); });
}

void GameStartStoryUICtrl::Hide() {
    BaseUI::Hide();
    DispatchMessage(MsgDef::SHOW_PLAYER_INFO, true);
}

// Turns one page per showing until the chapter's last: with `last` at 3, a schedule of 2 becomes 3
// and then stays there. The `min` covers a schedule already beyond it, so 5 still reads page 3.
void GameStartStoryUICtrl::InitStory() {
    GamePlayer& player = GamePlayer::Instance();
    const auto& pages = Table<GameStoryTable>();
    const int last = pages.StroryLasMax(player.LastStory());
    if (player.StorySchedule() < last) player.SetStorySchedule(player.StorySchedule() + 1);
    mDataList = pages.GetTalkStoryByInfo(player.LastStory(), std::min(player.StorySchedule(), last));
    mCurStoryIndex = 0;
}

void GameStartStoryUICtrl::ShowPart() {
    // A quick tap can come within the half-second fade, whose tween would go on driving the alpha
    // that is set to 0 here.
    KillTweens(mTalkText);
    mTalkText->SetText(Localize(mDataList[mCurStoryIndex]->DescID));
    mTalkText->SetAlpha(0);
    mTalkText->FadeTo(1, 0.5f);
}

void GameStartStoryUICtrl::OnSpeedBtnCallBack() {
    if (++mCurStoryIndex < std::ssize(mDataList))
        ShowPart();
    else
        GoToSelectEventUI();
}

void GameStartStoryUICtrl::GoToSelectEventUI() {
    GamePlayer::Instance().MarkStoryReaded();
    Close();
}

}  // namespace dusk
