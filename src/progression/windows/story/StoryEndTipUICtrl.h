#pragma once

#include "framework/windows/BaseUI.h"
#include "tables/EventTextTables.h"

namespace dusk {

class Text;

struct StoryEndTipData {
    int eventID = 0;
    int storySelctor = 0;  ///< The story.
};

/// A story's ending by itself. Its button pays the ending and moves the story index on.
class StoryEndTipUICtrl : public BaseUI {
public:
    using Param = StoryEndTipData;

    StoryEndTipUICtrl() : BaseUI(WindowDef::StoryEndTipUI, PanelType::PanelPopUp) {}

private:
    void Bind(Binder& bind) override;
    Routine Active(Any data) override;

    void InitFram(const StoryEndTipData& tip);
    void OnOkBtnCallBack();

    Ref<Text> mNameText;
    Ref<Text> mDescText;
    const StoryEventTable::Line* storyLine = nullptr;
};

}  // namespace dusk
