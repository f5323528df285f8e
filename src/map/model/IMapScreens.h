#pragma once

#include "engine/core/Delegate.h"
#include "player/state/MapPointData.h"

namespace dusk {

/// The windows and activities that the map controller leads to. Installed with `Services::Install<IMapScreens>`.
class IMapScreens {
public:
    virtual ~IMapScreens() = default;

    virtual void ShowEvent(MapPointPtr point, Delegate<> onClosed) = 0;
    virtual void ShowStory(int eventID, int storyIndex, Delegate<> onClosed) = 0;
    virtual void ShowDungeon() = 0;
    virtual void CloseDungeon() = 0;
    virtual void ShowTower() = 0;
    /// Lowers the curtain and starts the night of the last chapter.
    virtual void ShowNight(Delegate<> onClosed) = 0;
    /// Whether an event, a night or a battle's starter is open, and so will move the run on when it closes.
    virtual bool IsPointInPlay() const = 0;

    virtual void GoToNextMap() = 0;
    virtual void GoToGamePass() = 0;
    virtual void LoadMainScene() = 0;
};

}  // namespace dusk
