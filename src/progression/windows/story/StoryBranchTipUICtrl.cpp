/*
 * Shows the title and description of one story and starts that story when the button is pressed.
 * Active copies the request and folds its story number back into the book, InitFram looks up the
 * texts, and the button hands the same event and folded number on, so the playbill and the play
 * agree.
 */
#include "progression/windows/story/StoryBranchTipUICtrl.h"

#include "engine/text/Text.h"
#include "framework/core/Localize.h"
#include "player/state/GamePlayer.h"
#include "progression/windows/story/StoryUICtrl.h"
#include "tables/EventTextTables.h"
#include "tables/StoryTables.h"
#include "tables/TableData.h"

namespace dusk {
namespace {

/// The count of stories told goes on past the book, which is then told again from its start, as after a new launch.
int InBook(int storyIndex) {
    const int count = Table<StoryTable>().GetStoryCount();
    // Stories count from 1: with a book of 30, story 30 stays 30, while 31 and 61 both become 1.
    // An empty book returns the number as it is, which also keeps the remainder from dividing by
    // zero.
    return count > 0 && storyIndex > count ? (storyIndex - 1) % count + 1 : storyIndex;
}

}  // namespace

void StoryBranchTipUICtrl::Bind(Binder& bind) {
    bind(mNameText, "NameText");
    bind(mDescText, "DescText");
    bind.Click("OpenBtn", {this, &StoryBranchTipUICtrl::OnOpenBtnCallBack});
}

Routine StoryBranchTipUICtrl::Active(Any data) {
    co_await BaseUI::Active(data);
    m_storyData = *ValidateUIData<StoryBranchTipData>(data);
    m_storyData.storyIndex = InBook(m_storyData.storyIndex);
    GamePlayer::Instance().SetRandomSeed(0);
    InitFram();
}

void StoryBranchTipUICtrl::InitFram() {
    const auto* line = Table<StoryEventTable>().GetLineByID(m_storyData.eventID, m_storyData.storyIndex);
    if (!line || line->Desc.empty()) return;
    mDescText->SetText(Localize(line->Desc));
    mNameText->SetText(Localize(line->Title));
}

void StoryBranchTipUICtrl::OnOpenBtnCallBack() {
    ShowPage<StoryUICtrl>({m_storyData.eventID, m_storyData.storyIndex}, {this, &StoryBranchTipUICtrl::Close});
}

}  // namespace dusk
