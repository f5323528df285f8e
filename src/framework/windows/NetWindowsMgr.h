#pragma once

#include "framework/core/MonoSingleton.h"
#include "framework/windows/BaseUI.h"

namespace dusk {

class Camera;

/// Owns the window controllers, the root of the windows that outlive scenes, and the camera that draws all windows.
class NetWindowsMgr : public MonoSingleton<NetWindowsMgr> {
public:
    /// Loads the root and its camera if they are not there yet.
    void Prepare();
    /// Moves a window's node under the root.
    void AddWindow(const Ref<Node>& window);
    /// Empty before `Prepare`.
    const Ref<Camera>& UICamera() const { return mUICamera; }

    /// The current activity's windows.
    WindowStack& Stack() { return mInstalledStack ? *mInstalledStack : mSpareStack; }
    bool HasStack() const { return static_cast<bool>(mInstalledStack); }
    void SetStack(Ref<WindowStack> stack) { mInstalledStack = std::move(stack); }

    /// One controller for each window that was ever shown, oldest first.
    const std::vector<std::unique_ptr<BaseUI>>& AllWindows() const { return mAllWindows; }
    BaseUI* Find(std::string_view windowName) const;
    /// The controller registered under the window's name: the given one only if it is the first.
    BaseUI& Register(std::unique_ptr<BaseUI> window);

private:
    void LoadUIRoot();

    std::vector<std::unique_ptr<BaseUI>> mAllWindows;
    Ref<WindowStack> mInstalledStack;
    WindowStack mSpareStack;
    Ref<Node> mUIRoot;
    Ref<Camera> mUICamera;
};

}  // namespace dusk
