// The pages, the chain and the video. SelectEventBOutcomes.cpp shows the outcomes.
#include "events/windows/choices/SelectEventBUICtrl.h"

#include "engine/core/Log.h"
#include "engine/text/Text.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/ScrollRect.h"
#include "events/model/EventModel.h"
#include "events/windows/choices/SelectEventBGridItem.h"
#include "framework/audio/BGMMgr.h"
#include "framework/core/Localize.h"
#include "framework/widgets/Pictures.h"
#include "framework/windows/NodeUtil.h"
#include "player/ads/ADManager.h"
#include "player/backend/NetManager.h"
#include "player/state/GamePlayer.h"

namespace dusk {
namespace {

/// Above the list's window, from where the scroll view springs the options into place.
constexpr Vec2 kOutOfSight{0, 1000};
// Seconds to wait for a video before WarnIfOffline runs. The warning does not stop the loading.
constexpr float kAdsPatience = 5;

std::string Refusal(EventModel::ParseLineResult reason) {
    using enum EventModel::ParseLineResult;
    switch (reason) {
        case NullLine: return "not data";
        case NotEnoughGold: return Localize("gold_is_not_enough");
        case NotEnoughBlood: return Localize("blood_is_not_enough");
        case NotEnoughStrength: return Localize("strength_is_not_enough");
        case NotEnoughAgility: return Localize("agility_is_not_enough");
        case NotEnoughIntelligence: return Localize("intelligence_is_not_enough");
        default: return Localize("unknown_error");
    }
}

void WarnIfOffline() {
    if (!NetManager::IsNetConnectting()) ShowToast(Localize("signal_is_weak"));
}

}  // namespace

void SelectEventBUICtrl::Bind(Binder& bind) {
    bind(mTipImage, "TipImage");
    bind(mTitleText, "Title");
    // The same node is bound twice, once for its text and once for the group that fades it.
    bind(mTitleGroup, "Title");
    bind(mEventTitleText, "EventTitle");
    bind(mEventImage, "EventImage");
    bind(mOptionGrid, "Grid");
    bind(m_CloneItem, "SelectItem");
    bind(mScroll, "Scroll");
}

void SelectEventBUICtrl::OnUIInit() {
    BaseUI::OnUIInit();
    mStoreItem.clear();
    BGMMgr::Instance().VolumnFadeDown();
    AttachListener(MsgDef::MSG_ADS_COMPLETE, {this, &SelectEventBUICtrl::OnAdsComplete});
    AttachListener(MsgDef::MSG_ADS_PREPARED, {this, &SelectEventBUICtrl::OnAdsPrepared});
}

Routine SelectEventBUICtrl::Active(Any data) {
    co_await BaseUI::Active(data);
    // OnStart and the page turns read the event's id from here, so this has to be set before they
    // run.
    m_EventData = ValidateUIData<SelectEventBData>(data);
}

void SelectEventBUICtrl::OnStart() {
    BaseUI::OnStart();
    // Emptied first, because InitOptions leaves realLines alone when it finds no page. Still empty
    // afterwards means there is nothing to show, and the window closes.
    realLines.clear();
    mRunningResult.clear();
    InitOptions(1);
    if (realLines.empty()) return Close();

    InitTitle();
    InitEventImageAndTitle();
    mTipImage->alpha = mTitleGroup->alpha = 0;
    mTipImage->FadeTo(1, 0.5f).SetDelay(0.66f);
    mTitleGroup->FadeTo(1, 0.5f);
}

// After a battle. The chain goes on when the battle's result pages have closed.
void SelectEventBUICtrl::OnRefresh() {
    BaseUI::OnRefresh();
    if (realLines.empty()) return;
    // Sets each row's handler again, which marks it dirty, so its cost is tested against what the
    // hero has now.
    FillOptions();
    InitTitle();
    InitEventImageAndTitle();
    mScroll->SetEnabled(true);
}

void SelectEventBUICtrl::OnResume() {
    BaseUI::OnResume();
    DispatchMessage(MsgDef::SHOW_ACTIVE_BTN, false);
    DispatchMessage(MsgDef::SHOW_THE_LAST_JUDGMENT_INFO, false);
}

void SelectEventBUICtrl::Hide() {
    BaseUI::Hide();
    // Without this, a video finishing later would still turn the page of a hidden window.
    CancelAds();
    BGMMgr::Instance().VolumnFadeUp();
}

void SelectEventBUICtrl::InitOptions(int index) {
    Lines<Line> page = EventModel::GetEventPage(m_EventData->eventID, index);
    // Returns before anything is changed, so a missing page leaves the old options and the chain
    // in place.
    if (page.empty()) return Log::Error("[SelectEventBUICtrl] InitOptions fail!!!");
    realLines = std::move(page);
    // Drops the outcomes still waiting. ExecuteResults does nothing on an empty chain, so the
    // window stays open for the new page.
    mRunningResult.clear();
    FillOptions();
    mOptionGrid->SetLocalPosition(kOutOfSight);
    Delay(0.5f, [this] { mScroll->SetEnabled(true); });
}

void SelectEventBUICtrl::FillOptions() {
    if (realLines.front()->TalkTree == 1) InitTitle();
    // Rows are reused and never removed here. Going from four options to two refills rows 0 and 1
    // and leaves 2 and 3 hidden; a longer page gets new rows from CreatOptions, which appends
    // them, so row i keeps matching line i.
    for (const auto& row : mStoreItem) row->SetActive(false);
    for (std::size_t i = 0; i < realLines.size(); ++i) {
        const auto row = i < mStoreItem.size() ? mStoreItem[i] : CreatOptions();
        row->SetHandler(this, realLines[i]);
        row->SetActive(true);
    }
}

Ref<SelectEventBGridItem> SelectEventBUICtrl::CreatOptions() {
    const Ref<Node> row = ComUtil::CloneTransform(m_CloneItem, mOptionGrid);
    return mStoreItem.emplace_back(row->AddComponent<SelectEventBGridItem>());
}

void SelectEventBUICtrl::InitTitle() { mTitleText->SetText(Localize(realLines.front()->DescID)); }

// The name and picture come from the event's first page whichever page is showing, while InitTitle
// reads the current one.
void SelectEventBUICtrl::InitEventImageAndTitle() {
    const Line& first = *EventModel::GetEventPage(m_EventData->eventID, 1).at(0);
    mEventTitleText->SetText(Localize(first.EventName));
    if (!first.EventImage.empty()) UtilExtension::SetRawImage(mEventImage, first.EventImage);
}

void SelectEventBUICtrl::Talk(int index) {
    mOptionGrid->SetLocalPosition(kOutOfSight);
    mScroll->SetEnabled(true);
    Sequence(Showing()).Append(mTitleGroup->FadeTo(0, 0.2f)).Append(mTitleGroup->FadeTo(1, 0.2f));
    InitOptions(index);
}

void SelectEventBUICtrl::DoAction(const Line* line) {
    // The page of the last tap may not cover the options yet.
    if (!WinIsRunning()) return;
    // True takes the cost as well as testing it, so the running check has to come first, or a
    // quick second tap could pay twice.
    const auto verdict = EventModel::ParseLine(line, true);
    if (verdict != EventModel::ParseLineResult::Success) return ShowToast(Refusal(verdict));
    // A new choice gives up a video still awaited, so that its completion cannot turn the page in
    // the middle of this chain.
    CancelAds();
    StartShowResults(EventModel::GetLineResults(*line));
}

void SelectEventBUICtrl::StartShowResults(std::vector<Outcome> results) {
    mRunningResult = std::move(results);
    mResultIndex = -1;
    ExecuteResults();
}

// Steps to the next outcome. With two outcomes the index goes from -1 to 0, then to 1; at 2
// curResult is null and the window closes.
void SelectEventBUICtrl::ExecuteResults() {
    if (mRunningResult.empty()) return;
    ++mResultIndex;
    if (!curResult()) return Close();
    // A copy, since turning the page drops the chain.
    EventModel::ParseResult(Outcome(*curResult()), *this);
}

const Outcome* SelectEventBUICtrl::curResult() const {
    return mResultIndex >= 0 && mResultIndex < std::ssize(mRunningResult) ? &mRunningResult[mResultIndex] : nullptr;
}

// Works on the first row, so the video option is expected there. SetGray also disables the button;
// offline with ad events left, it is enabled again but stays grey, so the player can retry.
void SelectEventBUICtrl::ShowAds(int index) {
    adsTalkIndex = index;
    mStoreItem.front()->SetGray(true);
    if (!NetManager::IsNetConnectting() && GamePlayer::Instance().AdEventTimes() > 0)
        mStoreItem.front()->SetBtnInteractable(true);
    SetUpAds();
}

void SelectEventBUICtrl::SetUpAds() {
    ADManager& ads = ADManager::Instance();
    const bool isCached = ads.IsAdCached(ADType::Event);
    if (!isCached && adsTalkIndex > 0 && !NetManager::IsNetConnectting()) return WarnIfOffline();

    // Set before OnAdsPrepared, which ignores calls while no video is wanted. A cached video plays
    // at once, even offline; otherwise MSG_ADS_PREPARED leads there after loading.
    mIsRequestingAds = true;
    if (isCached) return OnAdsPrepared();
    mTDResurrection = Delay(kAdsPatience, WarnIfOffline);
    ads.LoadAd(ADType::Event);
}

void SelectEventBUICtrl::OnAdsPrepared() {
    if (!mIsRequestingAds) return;
    mTDResurrection.Destroy();
    ADManager::Instance().ShowRewardAd(ADType::Event);
}

void SelectEventBUICtrl::OnAdsComplete() {
    // Clears the request before turning the page, so a repeated completion message has no effect.
    if (std::exchange(mIsRequestingAds, false)) Talk(adsTalkIndex);
}

void SelectEventBUICtrl::CancelAds() {
    mIsRequestingAds = false;
    mTDResurrection.Destroy();
}

}  // namespace dusk
