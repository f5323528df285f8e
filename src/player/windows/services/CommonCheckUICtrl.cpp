#include "player/windows/services/CommonCheckUICtrl.h"

#include "engine/core/Log.h"
#include "engine/platform/Platform.h"
#include "engine/text/Text.h"
#include "player/backend/NetManager.h"

namespace dusk {

CommonCheckUICtrl::CommonCheckUICtrl() : BaseUI(WindowDef::CommonCheckUI, PanelType::PanelNormal) {
    mEnterAnimation = TransitionType::Fade;
    mBackgroundType = BackgroundType::Blur;
}

void CommonCheckUICtrl::Bind(Binder& bind) {
    bind(mTxtTitle, "TxtTitle");
    bind.Click("BtnCancle", {this, [] { Platform::Current().Quit(); }});
    bind.Click("BtnConfirm", {this, &CommonCheckUICtrl::OnBtnConfirmClick});
}

Routine CommonCheckUICtrl::Active(Any data) {
    co_await BaseUI::Active(data);
    mTxtTitle->SetText(data.Or(std::string()));
}

void CommonCheckUICtrl::OnBtnConfirmClick() {
    const std::string url = NetManager::Instance().GetDynamicParam("jump_url");
    Log::Debug("{}", url);
    Platform::Current().OpenUrl(url);
}

}  // namespace dusk
