/*
 * Serves two uses with one window, told apart by the type of the data it is opened with. Active
 * settles this once in mIsQuestion, and both button handlers branch on it: a question closes with
 * the answer, while the gate acts on the platform.
 */
#include "player/windows/services/CommonCheckUICtrl.h"

#include "engine/core/Log.h"
#include "engine/platform/Platform.h"
#include "engine/text/Text.h"
#include "framework/core/Localize.h"
#include "player/backend/NetManager.h"

namespace dusk {

// A pop-up, so that a question asked from another pop-up comes over it.
CommonCheckUICtrl::CommonCheckUICtrl() : BaseUI(WindowDef::CommonCheckUI, PanelType::PanelPopUp) {
    mEnterAnimation = TransitionType::Fade;
    mBackgroundType = BackgroundType::Blur;
}

void CommonCheckUICtrl::Bind(Binder& bind) {
    bind(mTxtHeading, "TxtHeading");
    bind(mTxtTitle, "TxtTitle");
    bind(mTxtConfirm, "TxtConfirm");
    bind(mTxtCancle, "TxtCancle");
    bind.Click("BtnCancle", {this, &CommonCheckUICtrl::OnBtnCancleClick});
    bind.Click("BtnConfirm", {this, &CommonCheckUICtrl::OnBtnConfirmClick});
}

Routine CommonCheckUICtrl::Active(Any data) {
    co_await BaseUI::Active(data);
    // The result starts as not confirmed, before either button has been pressed.
    mCallbackData = false;
    const std::shared_ptr<Question> question = data.As<Question>();
    mIsQuestion = question != nullptr;
    // Data that is not a Question is taken as the message, or as an empty one if it holds no
    // string; the other three texts are then the gate's own.
    const Question texts = question ? *question
                                    : Question{Localize("check_title"), data.Or(std::string()),
                                               Localize("Localization_6"), Localize("check_quit")};
    mTxtHeading->SetText(texts.title);
    mTxtTitle->SetText(texts.message);
    mTxtConfirm->SetText(texts.confirm);
    mTxtCancle->SetText(texts.cancel);
}

// For the gate this only opens the download address and leaves the window up, so the button can be
// pressed again.
void CommonCheckUICtrl::OnBtnConfirmClick() {
    if (mIsQuestion) return CloseWith(true);
    const std::string url = NetManager::Instance().GetDynamicParam("jump_url");
    Log::Debug("{}", url);
    Platform::Current().OpenUrl(url);
}

void CommonCheckUICtrl::OnBtnCancleClick() {
    if (mIsQuestion) return CloseWith(false);
    Platform::Current().Quit();
}

}  // namespace dusk
