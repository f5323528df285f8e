#pragma once

#include "framework/windows/BaseUI.h"

namespace dusk {

/// The thanks and the credits, on the way from the game pass to the settlement.
class ThankfulnessUICtrl : public BaseUI {
public:
    ThankfulnessUICtrl();

private:
    void Bind(Binder& bind) override;
    void OnBtnConfirmClick();
};

}  // namespace dusk
