#include "framework/windows/WindowStack.h"

#include "engine/core/Log.h"
#include "framework/windows/NetWindowsMgr.h"

namespace dusk {

void WindowStack::Install() { NetWindowsMgr::Instance().SetStack(this); }

void WindowStack::Clear() {
    mUIStack.clear();
    mActiveWindows.Clear();
}

std::vector<BaseUI*> WindowStack::Shown() const {
    std::vector<BaseUI*> shown;
    for (const auto& [layer, windows] : mActiveWindows) shown.insert(shown.end(), windows.begin(), windows.end());
    return shown;
}

int WindowStack::PlaceInLayer(const BaseUI& window) const {
    const auto* layer = mActiveWindows.Find(window.GetPanelType());
    if (!layer) return 0;
    const auto found = std::ranges::find(*layer, &window);
    return found == layer->end() ? 0 : static_cast<int>(found - layer->begin()) + 1;
}

void WindowStack::PushInStack(BaseUI& window) {
    if (std::ranges::count(mUIStack, &window) > 0) {
        Log::Error("[BaseUI] ui can't push stack twice!!!");
        return;
    }
    if (BaseUI* covered = Top()) Guarded([covered] { covered->OnPause(); });
    mUIStack.push_back(&window);
}

void WindowStack::PopOutStack(BaseUI& window) {
    BaseUI* top = Top();
    if (!top) return;
    std::erase(mUIStack, &window);
    if (top != &window) {
        Log::Error("[BaseUI] ui must remove in order[now={}][pre={}]", TypeName(typeid(window)),
                   TypeName(typeid(*top)));
    } else if (BaseUI* below = Top(); below && below->IsActiveAndEnabled()) {
        Guarded([below] { below->OnResume(); });
    }
}

void WindowStack::AddActiveWindow(BaseUI& window) { mActiveWindows[window.GetPanelType()].push_back(&window); }

void WindowStack::RemoveActiveWindow(BaseUI& window) { std::erase(mActiveWindows[window.GetPanelType()], &window); }

}  // namespace dusk
