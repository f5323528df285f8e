/*
 * Shows a choice event's story as typed text, page by page, and then opens the choice window.
 * Active looks up the story line and starts the first page; a tap then completes the page, turns
 * it, or moves on through SkipHide. mApleSelectLine stays null when no line is found, so OnStart
 * and the tap handlers check it first. The music fades down on init and up again on hide.
 */
#include "events/windows/choices/SelectStoryBigUICtrl.h"

#include "engine/core/Log.h"
#include "engine/text/Text.h"
#include "engine/ui/CanvasGroup.h"
#include "events/windows/choices/SelectEventUICtrl.h"
#include "framework/audio/BGMMgr.h"
#include "framework/widgets/Pictures.h"
#include "player/state/GamePlayer.h"
#include "tables/EventTextTables.h"
#include "tables/TableData.h"

namespace dusk {
namespace {

constexpr int kTheme = 1;
constexpr float kSecondsPerCharacter = 0.03f;

}  // namespace

void SelectStoryBigUICtrl::Bind(Binder& bind) {
    bind(mTalkText, "TalkText");
    bind(mStoryBGImg, "StoryBGImg");
    bind(mBlackImage, "BlackImage");
    bind(TalkText, "TalkImg");
    bind.Click("SpeedBtn", {this, &SelectStoryBigUICtrl::OnSpeedBtnCallBack});
    bind.Click("TalkImg", {this, &SelectStoryBigUICtrl::OnSpeedBtnCallBack});
    bind.Click("SkipBtn", {this, &SelectStoryBigUICtrl::SkipHide});
}

void SelectStoryBigUICtrl::OnUIInit() {
    BaseUI::OnUIInit();
    BGMMgr::Instance().VolumnFadeDown();
}

Routine SelectStoryBigUICtrl::Active(Any data) {
    mEventID = *ValidateUIData<int>(data);
    InitStoryFram();
    co_return;
}

void SelectStoryBigUICtrl::OnStart() {
    BaseUI::OnStart();
    // InitStoryFram only logs a missing line; the window is closed here.
    if (!mApleSelectLine) Close();
}

void SelectStoryBigUICtrl::OnResume() {
    BaseUI::OnResume();
    DispatchMessage(MsgDef::SHOW_PLAYER_INFO, false);
}

void SelectStoryBigUICtrl::Hide() {
    BaseUI::Hide();
    BGMMgr::Instance().VolumnFadeUp();
}

void SelectStoryBigUICtrl::InitStoryFram() {
    index = 1;
    // Cleared before SkipHide can be called below, which returns at once while this flag is set.
    mIsChoosing = false;
    mApleSelectLine = Table<ApleSelectsTable>().GetLineByID(mEventID, GamePlayer::Instance().SelectEventAStoryIndex());
    if (!mApleSelectLine) return Log::Error("EventID:{}", mEventID);

    UtilExtension::SetRawImage(mStoryBGImg, mApleSelectLine->descImg);
    if (mApleSelectLine->descID == 0)
        SkipHide();
    else
        StartTyping();
}

void SelectStoryBigUICtrl::OnSpeedBtnCallBack() {
    if (!mApleSelectLine || mIsChoosing) return;
    if (IsTyping()) {
        StopTyping();
    } else if (index < GetTextCount()) {
        // With 3 pages, index runs 1, 2, 3; once page 3 is whole, the next tap goes to the choice.
        ++index;
        StartTyping();
    } else {
        SkipHide();
    }
}

void SelectStoryBigUICtrl::SkipHide() {
    // The exchange sets the flag and tells whether it was set already, so a second tap cannot open
    // the choice twice.
    if (!mApleSelectLine || std::exchange(mIsChoosing, true)) return;
    StopTyping();
    TalkText->FadeTo(0, 0.5f);
    mBlackImage->FadeTo(0.7f, 0.5f);
    ShowPage<SelectEventUICtrl>(mApleSelectLine->eventID, {this, &SelectStoryBigUICtrl::Close});
}

void SelectStoryBigUICtrl::StartTyping() {
    mTalkText->SetText(GetCurrentText());
    // The text is set beforehand because its character count gives the duration: 100 characters
    // take 3 seconds.
    mTyping = mTalkText->TypeOut(GetCurrentText(), mTalkText->CharacterCount() * kSecondsPerCharacter);
}

std::string SelectStoryBigUICtrl::GetCurrentText() const {
    return Table<EventTextTable>().GetTextList(mApleSelectLine->descTextID, kTheme, index);
}

int SelectStoryBigUICtrl::GetTextCount() const {
    return Table<EventTextTable>().GetTextThemeCountByID(mApleSelectLine->descTextID, kTheme);
}

}  // namespace dusk
