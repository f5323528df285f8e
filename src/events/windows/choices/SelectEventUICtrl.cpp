/*
 * Lists the options whose conditions hold and acts on the one tapped. Active stores the gather's
 * id, builds the rows and sets the title; OnStart then closes the window if no row was made. A tap
 * reaches HandleResult, which opens a further page, and this window closes when that page does.
 */
#include "events/windows/choices/SelectEventUICtrl.h"

#include "engine/core/Log.h"
#include "engine/text/Text.h"
#include "events/windows/DivinationPage.h"
#include "events/windows/choices/SelectEventGridItem.h"
#include "framework/core/Localize.h"
#include "framework/windows/NodeUtil.h"
#include "player/state/GamePlayer.h"
#include "progression/windows/rewards/AwardPropertyPage.h"
#include "tables/TableData.h"

namespace dusk {
namespace {

constexpr int kAlways = 0;
constexpr int kNeedsAttribute = 1;
constexpr int kAdvancesStory = 2;

// The attribute named by the first parameter must reach the second: if 10 is needed, 10 is offered
// and 9 is not. An unknown condition is logged and its option hidden.
bool IsOffered(const SelectEventTable::Line& option) {
    if (option.condition == kNeedsAttribute)
        return GamePlayer::Instance().GetTotalProperty(option.condition_Param1) >= option.condition_Param2;
    if (option.condition != kAlways) Log::Error("[SelectEventUICtrl] condition not coded!!!");
    return option.condition == kAlways;
}

}  // namespace

void SelectEventUICtrl::Bind(Binder& bind) {
    bind(mTitleText, "Title");
    bind(mGirdRect, "Grid");
    bind(mItem, "Item");
}

Routine SelectEventUICtrl::Active(Any data) {
    mEventGatherID = *ValidateUIData<int>(data);
    InitEventFram();
    InitTitleText();
    co_return;
}

void SelectEventUICtrl::OnStart() {
    BaseUI::OnStart();
    if (!mGridChildList.empty()) return;
    Log::Error("[SelectEventUICtrl] gather {} offers no option", mEventGatherID);
    Close();
}

Lines<SelectEventUICtrl::Line> SelectEventUICtrl::GetOptions() const {
    Lines<Line> options = Table<SelectEventTable>().GetSelectDic()[mEventGatherID];
    std::erase_if(options, [](const Line* option) { return !IsOffered(*option); });
    return options;
}

void SelectEventUICtrl::InitEventFram() {
    mGirdRect->DestroyChildren();
    mGridChildList.clear();
    for (const Line* option : GetOptions()) {
        const auto row = ComUtil::CloneTransform(mItem, mGirdRect)->AddComponent<SelectEventGridItem>();
        // The handler goes in before the row is activated, since OnEnable reads the line.
        row->SetHandler(this, option);
        row->SetActive(true);
        mGridChildList.push_back(row);
    }
}

void SelectEventUICtrl::InitTitleText() {
    if (const Line* first = Table<SelectEventTable>().GetSelectLineByID(mEventGatherID, 1))
        mTitleText->SetText(Localize(first->title));
}

void SelectEventUICtrl::HandleResult(const Line& line) {
    // The page of the last tap may not cover the options yet.
    if (!WinIsRunning()) return;
    // Every other result type opens the divination page.
    if (line.ResultType != kAdvancesStory)
        return ShowPage<DivinationPage>({.ID = line.Result_eventID}, {this, &SelectEventUICtrl::Close});

    const AwardPropertyPage::Group chosen{.desc = Localize("Lv2_select_tips", Localize(line.select_Title))};
    ShowPage<AwardPropertyPage>({.Properties = {chosen}, .showBlack = true, .title = Localize("Lv2_select_title")},
                                {this, [this, next = line.Result_eventID] {
                                     // `next` is copied, so the callback does not rely on the
                                     // `line` reference outliving this call.
                                     Close();
                                     GamePlayer::Instance().SetSelectEventAStoryIndex(next);
                                 }});
}

}  // namespace dusk
