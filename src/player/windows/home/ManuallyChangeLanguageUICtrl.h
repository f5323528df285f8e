#pragma once

#include "framework/windows/BaseUI.h"

namespace dusk {

class Toggle;

/// Chinese or English. Confirming enters the home screen anew, which rebuilds every text.
class ManuallyChangeLanguageUICtrl : public BaseUI {
public:
    ManuallyChangeLanguageUICtrl() : BaseUI(WindowDef::ManuallyChangeLanguageUI, PanelType::PanelFixed) {}

private:
    void Bind(Binder& bind) override;
    Routine Active(Any data) override;

    void HighlightChoice();
    void OnConfirm();

    Ref<Toggle> mToggleCN;
    Ref<Toggle> mToggleEN;
};

}  // namespace dusk
