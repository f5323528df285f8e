#pragma once

#include "engine/core/Ref.h"
#include "framework/core/OrderedMap.h"

namespace dusk {

class BaseUI;

/// A window's layer. A higher one draws above a lower one.
enum class PanelType { PanelNormal, PanelFixed, PanelPopUp, PanelBlood, PanelTips };

/// The windows that one activity has open: the stack that decides which is paused, and the lists by layer that decide
/// the drawing order. They stay listed while another activity is shown, and come back with `BaseUI::RebuildPages`.
class WindowStack : public Object {
public:
    /// Makes this the one that windows open into.
    void Install();
    /// Forgets every window, without closing any.
    void Clear();

    /// The window that pauses all others, or null.
    BaseUI* Top() const { return mUIStack.empty() ? nullptr : mUIStack.back(); }
    /// Every shown window, by layer in the order that the layers were first used, and then in the order shown.
    std::vector<BaseUI*> Shown() const;
    bool IsShowing(const BaseUI& window) const { return PlaceInLayer(window) > 0; }
    /// On the stack, below another window.
    bool IsCovered(const BaseUI& window) const;
    /// Counted from 1; 0 for a window that is not shown.
    int PlaceInLayer(const BaseUI& window) const;

private:
    friend class BaseUI;

    void PushInStack(BaseUI& window);
    void PopOutStack(BaseUI& window);
    void AddActiveWindow(BaseUI& window);
    void RemoveActiveWindow(BaseUI& window);

    // Controllers live as long as the game does.
    std::vector<BaseUI*> mUIStack;
    OrderedMap<PanelType, std::vector<BaseUI*>> mActiveWindows;
};

}  // namespace dusk
