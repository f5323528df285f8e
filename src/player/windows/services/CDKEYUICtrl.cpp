/*
 * Compares the typed text with the configured redeem code, then either hands a fixed number of
 * hourglasses to AwardTarotUICtrl or shows a toast. Neither outcome closes the window here.
 */
#include "player/windows/services/CDKEYUICtrl.h"

#include "engine/ui/CanvasGroup.h"
#include "engine/ui/InputField.h"
#include "framework/core/Localize.h"
#include "player/backend/RuntimeSetting.h"
#include "progression/windows/tarot/AwardTarotUICtrl.h"

namespace dusk {

void CDKEYUICtrl::Bind(Binder& bind) {
    bind(mInput, "InputFieldname");
    bind(mMakeCG, "MakeCG");
    bind.Click("OKBtn_Award", {this, &CDKEYUICtrl::OnCDKAwardCall});
    bind.Click("MaskBtn", {this, &BaseUI::Close});
    bind.Click("BtnClose", {this, &BaseUI::Close});
}

Routine CDKEYUICtrl::UnActive() {
    if (GetNode()) co_await mMakeCG->FadeTo(0, 0.2f);
}

void CDKEYUICtrl::OnCDKAwardCall() {
    constexpr int kHourglasses = 10;
    const std::string code = RuntimeSetting::RedeemCode();
    // Without the empty check, an empty input field would equal an unset code and pay out. The
    // comparison is exact, upper and lower case included.
    if (!code.empty() && mInput->GetText() == code)
        AwardTarotUICtrl::Award(AwardTarotUICtrl::AwardType::RedeemCode, kHourglasses);
    else
        ShowToast(Localize("CDK_does_not_exist"));
}

}  // namespace dusk
