#pragma once

#include "framework/windows/WindowStack.h"

#include <string>

namespace dusk {

/// One state of the screen. It names its scene and owns its windows, which stay listed while another activity is shown.
/// Only `GameManager` calls it; `pre` is null for the first activity.
class IActivity {
public:
    virtual ~IActivity() = default;

    const std::string& SceneName() const { return mSceneName; }
    /// Runs under the transition's cover, before the scene loads.
    virtual void Setup(const IActivity* pre) {
        mWindows.Install();
        if (mOldWindows == OldWindows::Dropped) mWindows.Clear();
    }
    /// Runs a frame after the scene has loaded, when the old windows are back.
    virtual void OnEnter(const IActivity* pre) {}
    /// Runs as soon as the change is asked for.
    virtual void OnLeave(const IActivity& next) {}

protected:
    /// What becomes of the windows that were open when the activity was last left.
    enum class OldWindows { Dropped, Rebuilt };

    IActivity(std::string sceneName, OldWindows oldWindows)
        : mSceneName(std::move(sceneName)), mOldWindows(oldWindows) {}

    WindowStack mWindows;

private:
    std::string mSceneName;
    OldWindows mOldWindows;
};

}  // namespace dusk
