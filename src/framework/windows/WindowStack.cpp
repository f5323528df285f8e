#include "framework/windows/WindowStack.h"

#include "engine/core/Log.h"
#include "framework/windows/BaseUI.h"
#include "framework/windows/NetWindowsMgr.h"

namespace dusk {
namespace {

/// A passing window stays over what opens in its layer while it plays.
bool GoesUnder(const BaseUI& window, const BaseUI& above) {
    return above.IsPassing() && !window.IsPassing() && above.GetPanelType() == window.GetPanelType();
}

}  // namespace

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
    // The top is the window that is drawn over the others and takes the taps. So one opened meanwhile goes below a
    // window that is closing, which has given up its place, below those of a higher layer, which cover it, and below a
    // passing one of its own layer, which closes itself from the top; it is resumed when they have gone.
    const auto coversIt = [&window](const BaseUI* above) {
        return above->IsClosing() || above->GetPanelType() > window.GetPanelType() || GoesUnder(window, *above);
    };
    auto place = mUIStack.end();
    while (place != mUIStack.begin() && coversIt(*std::prev(place))) --place;
    if (place == mUIStack.end()) {
        if (BaseUI* covered = Top()) Guarded([covered] { covered->OnPause(); });
    }
    mUIStack.insert(place, &window);
}

void WindowStack::PopOutStack(BaseUI& window) {
    BaseUI* top = Top();
    if (!top) return;
    // Those of a higher layer lie over it whatever the order, as the pause window does over a dungeon that the game
    // closes: it may leave from under them. One that is not on the stack at all is out of order.
    const auto placed = std::ranges::find(mUIStack, &window);
    const bool isOutOfOrder =
        placed == mUIStack.end() || std::any_of(std::next(placed), mUIStack.end(), [&window](const BaseUI* above) {
            return above->GetPanelType() <= window.GetPanelType();
        });
    std::erase(mUIStack, &window);
    if (top != &window) {
        if (isOutOfOrder) {
            Log::Error("[BaseUI] ui must remove in order[now={}][pre={}]", TypeName(typeid(window)),
                       TypeName(typeid(*top)));
        }
    } else if (BaseUI* below = Top(); below && below->mCloseWhenUncovered) {
        below->Finish();
    } else if (below && below->IsActiveAndEnabled()) {
        Guarded([below] { below->OnResume(); });
    }
}

bool WindowStack::IsCovered(const BaseUI& window) const {
    const auto found = std::ranges::find(mUIStack, &window);
    return found != mUIStack.end() && std::next(found) != mUIStack.end();
}

void WindowStack::AddActiveWindow(BaseUI& window) {
    std::vector<BaseUI*>& layer = mActiveWindows[window.GetPanelType()];
    auto place = layer.end();
    while (place != layer.begin() && GoesUnder(window, **std::prev(place))) --place;
    place = std::next(layer.insert(place, &window));
    // Those it went under are drawn one place higher.
    for (; place != layer.end(); ++place) {
        if ((*place)->mNode) (*place)->SetPanelDistance(static_cast<int>(place - layer.begin()) + 1);
    }
}

void WindowStack::RemoveActiveWindow(BaseUI& window) { std::erase(mActiveWindows[window.GetPanelType()], &window); }

}  // namespace dusk
