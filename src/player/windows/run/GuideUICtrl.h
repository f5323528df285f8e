#pragma once

#include "framework/windows/BaseUI.h"
#include "player/state/GuideTopic.h"

namespace dusk {

class Text;

/// The tutorial: one illustrated page, or several to step through.
class GuideUICtrl : public BaseUI {
public:
    using OpenType = GuideTopic;
    using Param = OpenType;

    GuideUICtrl();

private:
    void Bind(Binder& bind) override;
    Routine Active(Any data) override;
    void ShowStep(int page);
    void FillPage(Node& layout) const;

    Ref<Node> mModel1, mModel2, mBtnLastStep;
    Ref<Text> mTxtConfirmBtn;
    int mFirstPage = 1, mLastPage = 1, mPage = 1;
};

}  // namespace dusk
