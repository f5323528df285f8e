#pragma once

#include "framework/windows/BaseUI.h"

namespace dusk {

class Text;

/// A spinner over everything. Its parameter, if any, is a tip to show below it.
class LoadingUICtrl : public BaseUI {
public:
    LoadingUICtrl() : BaseUI(WindowDef::LoadingUI, PanelType::PanelPopUp) {}

private:
    void Bind(Binder& bind) override;
    Routine Active(Any data) override;

    Ref<Text> mTxtLoadingTips;
    Ref<Node> mImgLoading;
};

}  // namespace dusk
