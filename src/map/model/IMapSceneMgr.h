#pragma once

#include "engine/core/Delegate.h"
#include "engine/core/Math.h"
#include "player/state/MapPointData.h"

namespace dusk {

/// A chapter's scene, as the map controller and the point views know it.
class IMapSceneMgr {
public:
    virtual ~IMapSceneMgr() = default;

    /// Lays out a view for each point of the level, draws the links and marks the current point.
    virtual void ShowMap() = 0;
    /// Places the camera for the current point.
    virtual void InitCameraScreen() = 0;
    /// Lays the level out again.
    virtual void ResetMap() = 0;
    /// In the world. Zero for an id with no view, so that a missing neighbour adds nothing to a sum.
    virtual Vec2 GetMapPointPosition(int pointID) const = 0;
    virtual void ShowMapPointFocus(int pointID, Delegate<> onShowFinished) = 0;
    virtual void ShowMapPointUnFocus(int pointID, Delegate<> onShowFinished) = 0;
    /// Lights the way from one point to the next. Only the last chapter does, and only it calls back.
    virtual void LinkHighlightTween(const MapPointData& pointData, int linkPointID, Delegate<> onTweenFinished) = 0;
};

}  // namespace dusk
