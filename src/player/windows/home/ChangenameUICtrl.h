#pragma once

#include "framework/windows/BaseUI.h"

namespace dusk {

class InputField;

/// Asks for a new player name. Confirming without touching the input goes back to the default name.
class ChangenameUICtrl : public BaseUI {
public:
    ChangenameUICtrl() : BaseUI(WindowDef::ChangenameUI, PanelType::PanelTips) {}

private:
    void Bind(Binder& bind) override;
    Routine Active(Any data) override;

    void RandomNameCall();
    void OkBtnCall();

    Ref<InputField> mInput;
    std::optional<std::string> mNameData;
};

}  // namespace dusk
