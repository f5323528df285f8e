#pragma once

#include "framework/windows/BaseUI.h"

namespace dusk {

class CanvasGroup;
class InputField;

/// Takes the redeem code, which pays each time it is entered. With no code set, nothing matches.
class CDKEYUICtrl : public BaseUI {
public:
    CDKEYUICtrl() : BaseUI(WindowDef::CDKEYUI, PanelType::PanelFixed) {}

private:
    void Bind(Binder& bind) override;
    Routine UnActive() override;
    void OnCDKAwardCall();

    Ref<InputField> mInput;
    Ref<CanvasGroup> mMakeCG;
};

}  // namespace dusk
