#pragma once

#include "engine/core/Any.h"
#include "engine/core/Delegate.h"
#include "engine/core/Math.h"

namespace dusk {

/// A chapter's camera. It turns a world position into the nearest view that the chapter allows.
class IMapCameraAdapter {
public:
    virtual ~IMapCameraAdapter() = default;

    /// Places the camera at once. There is no tween, so the callback is never called.
    virtual void AdaptStartPointScreen(Vec2 position, Delegate<> tweenCallback) = 0;
    /// Moves the camera, and calls back when it is there. A `param` of true asks for the switch effect.
    virtual void AdaptMapCameraPosition(Vec2 position, const Any& param, Delegate<> tweenCallback) = 0;
};

}  // namespace dusk
