#pragma once

#include "framework/core/MonoSingleton.h"
#include "player/activities/Activities.h"
#include "player/activities/GameSetting.h"

#include <map>
#include <memory>
#include <typeindex>

namespace dusk {

/// Boots the game and moves it from one activity to the next. Each activity is made once and kept.
class GameManager : public MonoSingleton<GameManager> {
public:
    GameSetting setting;

    /// Brings up the assets and the tables, and changes to the home screen.
    void StartGame();

    /// Leaves the current activity at once, and enters the new one under a fade (`instant`) or the curtain.
    /// Changing to the activity that is shown enters it anew.
    template <class Activity>
    void ChangeActivity(bool instant = false) {
        std::unique_ptr<IActivity>& held = mHoldActivity[typeid(Activity)];
        if (!held) held = std::make_unique<Activity>();
        InternalChangeActivity(held.get(), instant);
    }
    /// Changes to the activity before this one, if there was one.
    void RevertActivity() { InternalChangeActivity(mPreActivity, false); }
    /// Whether the activity last asked for is of this class.
    template <class Activity>
    bool IsCurrent() const {
        return dynamic_cast<const Activity*>(mCurActivity) != nullptr;
    }

    /// Stores the level and applies it: 2 is high, and anything else middle.
    static void SetQuality(int quality);
    static void RefreshQuality();

private:
    void InternalChangeActivity(IActivity* activity, bool instant);
    Routine GoToNextActivity();

    std::map<std::type_index, std::unique_ptr<IActivity>> mHoldActivity;
    IActivity* mCurActivity = nullptr;
    IActivity* mPreActivity = nullptr;
};

}  // namespace dusk
