#pragma once

#include "framework/windows/BaseUI.h"

#include <string>
#include <vector>

namespace dusk {

class Text;

/// Tells the player of each stored record that could not be read, and where its copy is kept: one at a time, the
/// next when the player has read one.
class StoreNoticeUICtrl : public BaseUI {
public:
    /// The messages, in the language in use.
    using Param = std::vector<std::string>;

    StoreNoticeUICtrl() : BaseUI(WindowDef::StoreNoticeUI, PanelType::PanelTips) {}

private:
    void Bind(Binder& bind) override;
    Routine Active(Any data) override;
    void OnOk();

    Ref<Text> mTxtMessage;
    Param mMessages;
    std::size_t mShown = 0;
};

}  // namespace dusk
