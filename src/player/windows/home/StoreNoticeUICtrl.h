#pragma once

#include "framework/windows/BaseUI.h"

namespace dusk {

class Text;

/// Tells the player that a stored record could not be read, and where its copy is kept.
class StoreNoticeUICtrl : public BaseUI {
public:
    /// The message, in the language in use.
    using Param = std::string;

    StoreNoticeUICtrl() : BaseUI(WindowDef::StoreNoticeUI, PanelType::PanelTips) {}

private:
    void Bind(Binder& bind) override;
    Routine Active(Any data) override;

    Ref<Text> mTxtMessage;
};

}  // namespace dusk
