/*
 * Fades in over a black background and, on confirmation, closes itself before it asks for the
 * settlement scene. It takes no data and hands none to that scene.
 */
#include "progression/windows/ending/ThankfulnessUICtrl.h"

#include "framework/windows/SceneController.h"

namespace dusk {

ThankfulnessUICtrl::ThankfulnessUICtrl() : BaseUI(WindowDef::ThankfulnessUI, PanelType::PanelNormal) {
    mEnterAnimation = TransitionType::Fade;
    mBackgroundType = BackgroundType::Black;
}

void ThankfulnessUICtrl::Bind(Binder& bind) {
    bind.Click("BtnConfirm", {this, &ThankfulnessUICtrl::OnBtnConfirmClick});
}

void ThankfulnessUICtrl::OnBtnConfirmClick() {
    Close();
    SceneController::Instance().LoadScene(SceneDef::GameSettlementScene);
}

}  // namespace dusk
