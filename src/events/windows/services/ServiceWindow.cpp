/*
 * Gives service windows a curtain transition, lower music and a back button. The hooks work in
 * pairs: OnUIInit fades the music down and Hide fades it up, OnResume shows the back button and
 * OnPause hides it. An override that does not call its base breaks the pair. The free functions
 * serve the windows' gold checks and card faces.
 */
#include "events/windows/services/ServiceWindow.h"

#include "framework/audio/BGMMgr.h"
#include "framework/core/ExecutePureEvents.h"
#include "framework/core/Localize.h"
#include "framework/widgets/Pictures.h"
#include "framework/windows/NodeUtil.h"
#include "player/state/GamePlayer.h"

namespace dusk {

ServiceWindow::ServiceWindow(std::string windowName) : BaseUI(std::move(windowName), PanelType::PanelNormal) {
    mEnterAnimation = mExitAnimation = TransitionType::LowerCurtain;
}

void ServiceWindow::OnUIInit() {
    BaseUI::OnUIInit();
    BGMMgr::Instance().VolumnFadeDown();
}

void ServiceWindow::OnResume() {
    BaseUI::OnResume();
    DispatchMessage(MsgDef::SHOW_ACTIVE_BTN, false);
    DispatchMessage(MsgDef::SHOW_THE_LAST_JUDGMENT_INFO, false);
    ExecutePureEvents::Execute(&IShowGoBackBtn::GoBack, true);
}

void ServiceWindow::OnPause() {
    BaseUI::OnPause();
    ExecutePureEvents::Execute(&IShowGoBackBtn::GoBack, false);
}

void ServiceWindow::Hide() {
    BaseUI::Hide();
    BGMMgr::Instance().VolumnFadeUp();
}

void ServiceWindow::ShowDecoration(std::string_view chinese, std::string_view english) const {
    Item(chinese)->SetActive(UtilExtension::IsChinese());
    Item(english)->SetActive(!UtilExtension::IsChinese());
}

// Looks for a handler with the interface that OnResume and OnPause call; without one, those calls
// have no button to show.
bool ServiceWindow::HasBackButton() {
    return std::ranges::any_of(ExecutePureEvents::Handlers(), [](const Ref<Object>& handler) {
        return static_cast<bool>(handler.As<IShowGoBackBtn>());
    });
}

// Takes nothing; the caller charges the price. Exactly enough will do, so 50 gold passes a price
// of 50.
bool CheckGold(int price) {
    if (GamePlayer::Instance().Gold.Value() >= price) return true;
    ShowToast(Localize("gold_is_not_enough"));
    return false;
}

void DimFace(const Ref<Node>& face, bool dimmed) {
    // Scales only the colour channels. Alpha stays 1, so a dimmed face is darker but not
    // see-through.
    const float light = dimmed ? 0.3f : 1;
    Util::TintGraphic({light, light, light, 1}, ComUtil::FindAllComponentsUnderRoot<Graphic>(face));
}

}  // namespace dusk
