/*
 * Shows the tip passed to Active, or an empty text when the parameter is not a string.
 */
#include "player/windows/services/LoadingUICtrl.h"

#include "engine/text/Text.h"

namespace dusk {

void LoadingUICtrl::Bind(Binder& bind) {
    bind(mTxtLoadingTips, "TxtLoadingTips");
    bind(mImgLoading, "ImgLoading");
}

Routine LoadingUICtrl::Active(Any data) {
    co_await BaseUI::Active(data);
    constexpr float kAboveTheTip = 143;
    mTxtLoadingTips->SetText(data.Or(std::string()));
    // A string, even an empty one, lifts the spinner.
    mImgLoading->SetLocalPosition({0, data.Is<std::string>() ? kAboveTheTip : 0});
}

}  // namespace dusk
