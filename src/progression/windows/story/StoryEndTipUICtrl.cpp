/*
 * Shows the ending text of one story and pays its result when the button is pressed. InitFram
 * keeps the table line it finds in storyLine, and the button handler later reads the result from
 * there, so Active has to run before a click can pay.
 */
#include "progression/windows/story/StoryEndTipUICtrl.h"

#include "engine/core/Log.h"
#include "engine/text/Text.h"
#include "events/windows/DivinationPage.h"
#include "framework/core/Localize.h"
#include "player/state/GamePlayer.h"
#include "progression/windows/story/StoryUICtrl.h"
#include "tables/TableData.h"

namespace dusk {

void StoryEndTipUICtrl::Bind(Binder& bind) {
    bind(mNameText, "NameText");
    bind(mDescText, "DescText");
    bind.Click("OkBtn", {this, &StoryEndTipUICtrl::OnOkBtnCallBack});
}

Routine StoryEndTipUICtrl::Active(Any data) {
    co_await BaseUI::Active(data);
    InitFram(*ValidateUIData<StoryEndTipData>(data));
}

void StoryEndTipUICtrl::InitFram(const StoryEndTipData& tip) {
    storyLine = Table<StoryEventTable>().GetLineByID(tip.eventID, tip.storySelctor);
    if (!storyLine) return Log::Error("Story event {} has no ending for story {}", tip.eventID, tip.storySelctor);
    // storyLine is already set here, so an ending without text can still be paid.
    if (storyLine->EndText.empty()) return;
    mDescText->SetText(Localize(storyLine->EndText));
    mNameText->SetText(BookProgress(tip.storySelctor));
}

void StoryEndTipUICtrl::OnOkBtnCallBack() {
    if (!WinIsRunning()) return;
    // Without a line there is nothing to pay, and the story index stays where it is.
    if (!storyLine) return Close();
    ShowPage<DivinationPage>({.ID = storyLine->Result}, {this, [this] {
                                                             Close();
                                                             GamePlayer::Instance().AddStoryIndex();
                                                         }});
}

}  // namespace dusk
