#pragma once

#include "framework/windows/BaseUI.h"
#include "tables/StoryTables.h"

namespace dusk {

class RawImage;
class Text;

/// Tells one page of the tale before a run's first map. Each run turns a page, up to the chapter last reached.
class GameStartStoryUICtrl : public BaseUI {
public:
    /// A `GameStoryTable::UseType`; it does not change what is shown.
    using Param = int;

    GameStartStoryUICtrl();

private:
    void Bind(Binder& bind) override;
    Routine Active(Any data) override;
    void OnStart() override;
    void Hide() override;
    void InitStory();
    void ShowPart();
    void OnSpeedBtnCallBack();
    void GoToSelectEventUI();

    Ref<RawImage> mStoryImg;
    Ref<Text> mTalkText, mLevel, mNextTab;
    Lines<GameStoryTable::Line> mDataList;
    int mCurStoryIndex = 0;
};

}  // namespace dusk
