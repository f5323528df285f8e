#pragma once

#include "framework/windows/BaseUI.h"
#include "tables/StoryChoiceTables.h"

namespace dusk {

class CanvasGroup;
class RawImage;
class Text;

/// Types a choice event's story over its picture, then darkens and opens the choice. It closes after the choice.
class SelectStoryBigUICtrl : public BaseUI {
public:
    /// The map point's event id: a group of `ApleSelectsTable`.
    using Param = int;

    SelectStoryBigUICtrl() : BaseUI(WindowDef::SelectStoryBigUI, PanelType::PanelNormal) {
        mEnterAnimation = mExitAnimation = TransitionType::LowerCurtain;
    }

private:
    void Bind(Binder& bind) override;
    void OnUIInit() override;
    Routine Active(Any data) override;
    void OnStart() override;
    void OnResume() override;
    void Hide() override;

    void InitStoryFram();
    /// Completes the page, or turns it, or goes to the choice.
    void OnSpeedBtnCallBack();
    void SkipHide();

    void StartTyping();
    /// Shows the whole page.
    void StopTyping() { mTyping.Complete(); }
    bool IsTyping() const { return mTyping.IsActive(); }
    std::string GetCurrentText() const;
    int GetTextCount() const;

    Ref<Text> mTalkText;
    Ref<RawImage> mStoryBGImg;
    Ref<CanvasGroup> mBlackImage;
    Ref<CanvasGroup> TalkText;

    int mEventID = 0;
    const ApleSelectsTable::Line* mApleSelectLine = nullptr;
    /// The page, from 1.
    int index = 1;
    Tween mTyping;
    bool mIsChoosing = false;
};

}  // namespace dusk
