/*
 * Keeps the window controllers and the root node that windows hang under. The root is loaded on
 * first need, through Prepare, which AddWindow calls itself.
 */
#include "framework/windows/NetWindowsMgr.h"

#include "framework/assets/ResMgr.h"
#include "framework/widgets/RLAdditionalData.h"
#include "framework/windows/NodeUtil.h"

namespace dusk {

void NetWindowsMgr::Prepare() {
    if (!mUIRoot) LoadUIRoot();
}

void NetWindowsMgr::AddWindow(const Ref<Node>& window) {
    Prepare();
    window->SetParent(mUIRoot);
    window->SetScale(1);
    window->SetAnchoredPosition({0, 0});
}

BaseUI* NetWindowsMgr::Find(std::string_view windowName) const {
    const auto found = std::ranges::find(mAllWindows, windowName, &BaseUI::WindowName);
    return found == mAllWindows.end() ? nullptr : found->get();
}

BaseUI& NetWindowsMgr::Register(std::unique_ptr<BaseUI> window) {
    // On a repeated name the new controller is destroyed on return, so the caller must go on with
    // the returned reference.
    if (BaseUI* registered = Find(window->WindowName())) return *registered;
    return *mAllWindows.emplace_back(std::move(window));
}

void NetWindowsMgr::LoadUIRoot() {
    mUIRoot = ResMgr::Instance().InstantiateUI("UIRoot", GetNode());
    // mUIRoot stays empty after a failed load, so the next Prepare tries again.
    if (!mUIRoot) return;
    mUICamera = ComUtil::FindComponentInChild<Camera>(mUIRoot, "Camera");
    RLAdditionalData::UpdateAllCamera();
}

}  // namespace dusk
