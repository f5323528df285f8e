#pragma once

#include "events/windows/point/EventTipsHandler.h"
#include "framework/windows/BaseUI.h"
#include "framework/windows/ViewBehaviour.h"
#include "player/state/MapPointData.h"
#include "tables/EventOption.h"

namespace dusk {

class CanvasGroup;
class Image;
class LayoutElement;
class RawImage;
class Scrollbar;
class Text;

/// What a tapped map point shows: a picture, a page of text and a column of options. The handler of the event's kind
/// fills it and serves the presses.
class EventSelectTipUICtrl : public BaseUI {
public:
    using Param = MapPointPtr;

    class OptionButton : public ViewBehaviour {
    public:
        void Init(EventSelectTipUICtrl& ctrl, EventOption option);
        /// Fades it and lets the buttons below close up.
        void BtnFadeOut();

        const EventOption& Option() const { return mOption; }
        const Ref<Node>& EffectRoot() const { return mTrsfEffectRoot; }

    private:
        void Bind(Binder& bind) override;
        void ClickBtn() { mEventSelectTipUICtrl->Press(this); }

        Ref<EventSelectTipUICtrl> mEventSelectTipUICtrl;
        EventOption mOption;
        Ref<Text> content;
        Ref<CanvasGroup> mCGRoot;
        Ref<LayoutElement> mLayoutElement;
        Ref<Node> mTrsfEffectRoot;
    };

    /// The last press.
    struct EventSelectResult {
        void Reset() { *this = {}; }

        Ref<OptionButton> optionBtn;
        int result = EventTipsHandler::Stays;
    };

    EventSelectTipUICtrl() : BaseUI(WindowDef::EventSelectTipUI, PanelType::PanelNormal) {}

    /// The id in the table of its kind, and the kind, once a random point has been drawn.
    int EventID() const { return mEventID; }
    EventEnum EventType() const { return mEventType; }
    int PointLv() const { return mMapPointData->PointLv; }

    /// Both leave out the options that are taken or locked. The first also asks the handler's lucky draw.
    void UpdateUI(const std::string& desc, const std::vector<std::string>& TextList,
                  const std::vector<int>& FuncIDList);
    void UpdateUI(const std::string& desc, const std::vector<EventOption>& Options);
    void UpdateDesc(const std::string& desc);
    void FillTitle(const std::string& title);
    void FillTileImg(std::string_view imgName);
    /// Stands an item picture in front of the title picture.
    void FillFigure(std::string_view itemName);

    /// Plays the handler's effect on a pressed button, and gives the seconds before its function runs.
    float SelectOptionEffect(const Ref<Node>& effectParent) { return Handler->CallSelectOptionEffect(effectParent); }

    /// Records an option on the point, so that it is not offered there again.
    void MarkTaken(int optionID);
    /// Undoes the last press, which came to nothing.
    void TakeBack(int optionID);

private:
    void Bind(Binder& bind) override;
    Routine Active(Any data) override;
    void OnStart() override;
    void OnRefresh() override;
    void OnResume() override;
    Routine UnActive() override;
    void OnStop() override;
    void Hide() override;

    bool UpdateEventConfig();
    void Present();
    void PlayEntrance();
    MapPointData& CurPointData() const;
    bool IsOffered(int optionID) const;
    void AddButton(const EventOption& option);
    void Press(Ref<OptionButton> button);
    void RunOption(const Ref<OptionButton>& button);
    void FadeOutOtherBtn();

    Ref<RawImage> mTitleImg;
    Ref<Image> mMaskImg, mBGImg, mFigure;
    Ref<Text> mTxtTitle, mDescText;
    Ref<Node> mGrid, OptionOrigin;
    Ref<CanvasGroup> mCanvasGroup, mRoot, mContentRoot, mPanelGroup;
    Ref<Scrollbar> mScrollbar;
    std::map<int, Ref<OptionButton>> mOptionBtnDict;

    MapPointPtr mMapPointData;
    int mEventID = 0;
    EventEnum mEventType{};
    std::unique_ptr<EventTipsHandler> Handler;
    EventSelectResult selectResult;
    TimeDelay mPendingPress;
    /// A battle has come and gone, and the new node is still empty.
    bool mAwaitsRefill = false;
};

}  // namespace dusk
