#pragma once

#include "framework/windows/BaseUI.h"

namespace dusk {

class Text;

/// The update gate. It never closes: the player downloads a new client, or quits.
class CommonCheckUICtrl : public BaseUI {
public:
    /// The message.
    using Param = std::string;

    CommonCheckUICtrl();

private:
    void Bind(Binder& bind) override;
    Routine Active(Any data) override;
    void OnBtnConfirmClick();

    Ref<Text> mTxtTitle;
};

}  // namespace dusk
