#pragma once

#include "framework/windows/BaseUI.h"

namespace dusk {

class Text;

struct StoryBranchTipData {
    int eventID = 0;     ///< The map point's story event.
    int storyIndex = 0;  ///< The story to play.
};

/// The playbill of a story point. Its one button plays the story, and it closes when the story has ended.
class StoryBranchTipUICtrl : public BaseUI {
public:
    using Param = StoryBranchTipData;

    StoryBranchTipUICtrl() : BaseUI(WindowDef::StoryBranchTipUI, PanelType::PanelNormal) {
        mEnterAnimation = TransitionType::Fade;
    }

private:
    void Bind(Binder& bind) override;
    Routine Active(Any data) override;

    void InitFram();
    void OnOpenBtnCallBack();

    Ref<Text> mNameText;
    Ref<Text> mDescText;
    StoryBranchTipData m_storyData;
};

}  // namespace dusk
