/*
 * Runs the event window of one map point: it settles which event the point holds, lets a handler
 * of that kind fill the text and options, and turns presses into handler calls. `OnStart` creates
 * the handler and `Present` fills and reveals the window. A press first waits for the handler's
 * effect, then its answer is kept in `selectResult`, and a finished button fades only at the next
 * `OnResume`. Taken options are recorded on the map point and used functions in the handler; an
 * option is offered only if neither lists it.
 */
#include "events/windows/point/EventSelectTipUICtrl.h"

#include "engine/core/Log.h"
#include "engine/text/Text.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/Slider.h"
#include "framework/audio/SoundManager.h"
#include "framework/core/Localize.h"
#include "framework/widgets/Pictures.h"
#include "framework/windows/NodeUtil.h"
#include "player/state/GamePlayer.h"
#include "tables/EventTextTables.h"

namespace dusk {
namespace {

constexpr float kTipFadeSeconds = 0.3f;
constexpr float kPanelSeconds = 0.4f;
constexpr float kOptionFadeSeconds = 0.7f;

/// These hand the player on to another window for good, and so do not show again after a battle.
bool LeadsElsewhere(EventEnum kind) { return kind == EventEnum::Monster || kind == EventEnum::Select; }

}  // namespace

void EventSelectTipUICtrl::OptionButton::Bind(Binder& bind) {
    bind(content, "Label");
    bind(mTrsfEffectRoot, "EffectRoot");
    mCGRoot = GetComponent<CanvasGroup>();
    mLayoutElement = GetComponent<LayoutElement>();
    GetComponent<Button>()->onClick += {this, &OptionButton::ClickBtn};
}

void EventSelectTipUICtrl::OptionButton::Init(EventSelectTipUICtrl& ctrl, EventOption option) {
    mEventSelectTipUICtrl = &ctrl;
    mOption = std::move(option);
    content->SetText(Localize(mOption.Text));
    Item("MainPlate")->SetActive(mOption.Option == EventTipsHandler::Main);
    GetNode()->SetName(fmt::format("Option{}", mOption.Option));
    SetActive(true);
}

void EventSelectTipUICtrl::OptionButton::BtnFadeOut() {
    // Blocks presses at once, as the button stays active until the fade ends.
    mCGRoot->blocksRaycasts = false;
    // Shrinks only the height, over the same time as the fade, so that the buttons below slide up
    // instead of jumping when this one is switched off.
    mLayoutElement->PreferredSizeTo({mLayoutElement->PreferredSize().x, 0}, kOptionFadeSeconds).SetEase(Ease::OutQuint);
    Sequence(this).Append(mCGRoot->FadeTo(0, kOptionFadeSeconds)).AppendCallback([this] { SetActive(false); });
}

void EventSelectTipUICtrl::Bind(Binder& bind) {
    bind(mTitleImg, "TitleImg");
    bind(mFigure, "Figure");
    bind(mMaskImg, "MaskImg");
    bind(mBGImg, "BGImg");
    // Same node as `mBGImg`: the entrance scales it through the image and fades it through the
    // group.
    bind(mPanelGroup, "BGImg");
    bind(mTxtTitle, "TxtTitle");
    bind(mDescText, "DescText");
    bind(mGrid, "Grid");
    bind(OptionOrigin, "Option");
    bind(mRoot, "Root");
    bind(mContentRoot, "ContentRoot");
    bind(mScrollbar, "Scrollbar");
    mCanvasGroup = GetNode()->GetOrAddComponent<CanvasGroup>();
}

Routine EventSelectTipUICtrl::Active(Any data) {
    mMapPointData = data.As<MapPointData>();
    if (!mMapPointData) Log::Error("EventSelectTipUICtrl.Show -> paramData is null");
    // Hides the window until `Present` lets the handler set the alpha. `Present` is not repeated
    // after a battle for kinds that lead elsewhere, so for them this zero stands.
    mCanvasGroup->alpha = 0;
    co_return;
}

// The event is drawn here rather than in `Active`, which runs again when the map returns from a battle.
void EventSelectTipUICtrl::OnStart() {
    BaseUI::OnStart();
    mAwaitsRefill = false;
    GamePlayer::Instance().SetRandomSeed(0);
    // A null handler, from a missing row or a kind without one, is passed on to `Present`, which
    // logs it and closes the window.
    Handler = UpdateEventConfig() ? EventTipsHandler::GetHandler(mEventType, *this) : nullptr;
    Present();
}

void EventSelectTipUICtrl::OnRefresh() {
    BaseUI::OnRefresh();
    // Only notes that a refill is due; `OnResume` carries it out.
    mAwaitsRefill = !LeadsElsewhere(mEventType);
}

bool EventSelectTipUICtrl::UpdateEventConfig() {
    if (!mMapPointData) return false;
    mEventID = mMapPointData->EventID;
    mEventType = mMapPointData->CurEventType;
    if (mEventType != EventEnum::Random) return true;

    // For a random point the id is a key into the random table. The drawn row replaces both id and
    // kind, so the handler is chosen by the drawn kind and not by `Random`.
    const auto* drawn = Table<RandomEventTable>().GetRandEventID(mEventID);
    if (!drawn) return false;
    mEventID = drawn->EventID;
    mEventType = static_cast<EventEnum>(drawn->EventType);
    return true;
}

void EventSelectTipUICtrl::Present() {
    selectResult.Reset();
    // Must be emptied before a refill: `AddButton` uses `try_emplace`, which would keep an old
    // button under the same id.
    mOptionBtnDict.clear();
    const bool filled = Handler && Handler->FillUI();
    // Asks for at least one option besides `NextPage`, which alone would trap the player. With
    // only `NextPage` it is 1 > 1, false; with `Leave` added, 2 > 1, true. `Select` is exempt
    // because its handler adds no buttons. `FillUI` has to run first, since it fills the
    // dictionary.
    const bool hasWayOn =
        mEventType == EventEnum::Select || mOptionBtnDict.size() > mOptionBtnDict.count(EventTipsHandler::NextPage);
    if (!filled || !hasWayOn) {
        Log::Error("[EventSelectTipUICtrl] {} event {} has nothing to offer", ToString(mEventType), mEventID);
        Close();
        return;
    }
    Handler->SetGroupAlpha(*mCanvasGroup);
    PlayEntrance();
}

void EventSelectTipUICtrl::PlayEntrance() {
    mMaskImg->SetAlpha(0);
    mPanelGroup->alpha = 0;
    mBGImg->GetNode()->SetScale(0.5f);
    mContentRoot->alpha = 0;
    mContentRoot->blocksRaycasts = false;
    // `UnActive` fades this group to 0, so it has to be restored for the next showing.
    mRoot->alpha = 1;

    mPanelGroup->FadeTo(1, kPanelSeconds);
    mBGImg->GetNode()->ScaleTo(1, kPanelSeconds).SetEase(Ease::OutQuad);
    // Runs beside the 0.4 s panel tweens. The mask takes 0.3 s, then the options accept presses
    // while they fade in, and all is visible at 0.6 s.
    Sequence(Showing())
        .Append(mMaskImg->FadeTo(1, kTipFadeSeconds))
        .AppendCallback([this] { mContentRoot->blocksRaycasts = true; })
        .Append(mContentRoot->FadeTo(1, kTipFadeSeconds));
}

void EventSelectTipUICtrl::OnResume() {
    BaseUI::OnResume();
    DispatchMessage(MsgDef::SHOW_ACTIVE_BTN, true);
    DispatchMessage(MsgDef::SHOW_THE_LAST_JUDGMENT_INFO, true);
    DispatchMessage(MsgDef::SHOW_PLAYER_INFO, true);
    if (!Handler || !GetNode()) return;
    // The exchange clears the flag, so one refresh gives one refill. `Present` also resets
    // `selectResult`, so nothing fades below after a refill; taken options were simply not drawn
    // again.
    if (std::exchange(mAwaitsRefill, false)) Present();

    // Comes before the test so that the handler can still change `IsHideOptionBtn` for this
    // resume.
    Handler->OnResume();
    if (Handler->IsExecuted && Handler->IsHideOptionBtn && selectResult.result == EventTipsHandler::Done) {
        if (selectResult.optionBtn) selectResult.optionBtn->BtnFadeOut();
        FadeOutOtherBtn();
        // Without this, the next resume would fade the same buttons again.
        selectResult.Reset();
    }
}

Routine EventSelectTipUICtrl::UnActive() {
    if (mRoot) mRoot->FadeTo(0, kTipFadeSeconds);
    co_await Seconds(kTipFadeSeconds);
}

void EventSelectTipUICtrl::OnStop() {
    BaseUI::OnStop();
    if (Handler) Handler->OnStop();
}

void EventSelectTipUICtrl::Hide() {
    if (mScrollbar) mScrollbar->SetValue(1);
    BaseUI::Hide();
    mOptionBtnDict.clear();
}

void EventSelectTipUICtrl::UpdateUI(const std::string& desc, const std::vector<std::string>& TextList,
                                    const std::vector<int>& FuncIDList) {
    UpdateDesc(desc);
    for (std::size_t i = 0; i < FuncIDList.size(); ++i) {
        const int id = FuncIDList[i];
        // The two lists are paired by index, and `at` throws if an offered id has no text. The
        // lucky draw is asked last, so it is not spent on options that are taken or locked.
        if (IsOffered(id) && Handler->IsLuckyDraw(id)) AddButton({TextList.at(i), id});
    }
}

void EventSelectTipUICtrl::UpdateUI(const std::string& desc, const std::vector<EventOption>& Options) {
    UpdateDesc(desc);
    for (const EventOption& option : Options) {
        if (IsOffered(option.Option)) AddButton(option);
    }
}

void EventSelectTipUICtrl::UpdateDesc(const std::string& desc) { mDescText->SetText(desc); }

void EventSelectTipUICtrl::FillTitle(const std::string& title) { mTxtTitle->SetText(title); }

void EventSelectTipUICtrl::FillTileImg(std::string_view imgName) { UtilExtension::SetRawImage(mTitleImg, imgName); }

void EventSelectTipUICtrl::FillFigure(std::string_view itemName) {
    UtilExtension::SetSpriteItem(mFigure, itemName);
    mFigure->SetActive(true);
}

// Reading and recording taken options both go through here, so they work on the same data. The
// point in play has precedence over the one the window was opened with.
MapPointData& EventSelectTipUICtrl::CurPointData() const {
    const MapPointPtr inPlay = GamePlayer::Instance().UsingPointData();
    return inPlay ? *inPlay : *mMapPointData;
}

bool EventSelectTipUICtrl::IsOffered(int optionID) const {
    // `IsUsed` adds what the point does not record: functions that ran in this visit and answered
    // `Stays`.
    return std::ranges::count(CurPointData().eventSelectTipOptions, optionID) == 0 && !Handler->IsUsed(optionID) &&
           GamePlayer::Instance().IsEventUnLock(mEventType, optionID);
}

void EventSelectTipUICtrl::AddButton(const EventOption& option) {
    const Ref<OptionButton> button = ComUtil::CloneTransform(OptionOrigin, mGrid)->AddComponent<OptionButton>();
    button->Init(*this, option);
    mOptionBtnDict.try_emplace(option.Option, button);
}

void EventSelectTipUICtrl::Press(Ref<OptionButton> button) {
    // One press at a time: while an effect plays, presses on other buttons are dropped too.
    if (mPendingPress.IsPending() || IsClosing() || !WinIsRunning()) return;
    const float wait = SelectOptionEffect(button->EffectRoot());
    if (mEventType == EventEnum::Monster) SoundManager::Instance().PlayBtnStartBattleSound();
    mPendingPress = Delay(wait, [this, button] { RunOption(button); });
}

void EventSelectTipUICtrl::RunOption(const Ref<OptionButton>& button) {
    const EventOption option = button->Option();
    const int result = Handler->CallFunc(option.Option, option.Param);
    // A refusal leaves the previous result in place and records nothing on the point.
    if (result == EventTipsHandler::Refused) return;
    selectResult = {button, result};
    // It stays recorded after its button has faded, so that no save can offer it a second time.
    if (result == EventTipsHandler::Done) MarkTaken(option.Option);
}

void EventSelectTipUICtrl::MarkTaken(int optionID) { CurPointData().AddEventSelectTipOptioin(optionID); }

// Meant for after the option's function has returned, for example from a page's callback. Called
// inside that function, it would be overwritten by `RunOption`. The handler's used flag is not
// touched, so the handler must clear it before the option can run again.
void EventSelectTipUICtrl::TakeBack(int optionID) {
    selectResult.Reset();
    CurPointData().RemoveEventSelectTipOptioin(optionID);
}

void EventSelectTipUICtrl::FadeOutOtherBtn() {
    for (const int id : Handler->NeedFadeOutOtherBtn()) {
        const auto found = mOptionBtnDict.find(id);
        // Options that were never offered have no button and are skipped.
        if (found != mOptionBtnDict.end() && found->second) found->second->BtnFadeOut();
    }
}

}  // namespace dusk
