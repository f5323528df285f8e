#pragma once

#include "engine/render/Camera.h"
#include "engine/scene/Node.h"
#include "map/model/IMapCameraAdapter.h"

namespace dusk {

/// Moves the camera tagged "MapCamera" to the views that a chapter allows.
class MapCameraAdapter : public Component, public IMapCameraAdapter {
public:
    void Awake() override;
    void AdaptStartPointScreen(Vec2 position, Delegate<> tweenCallback) override;
    void AdaptMapCameraPosition(Vec2 position, const Any& param, Delegate<> tweenCallback) override;

protected:
    /// Where the camera stands to show a position.
    virtual Vec2 ViewOf(Vec2 position) = 0;

    void MoveTo(Vec2 position, float seconds, Ease ease, Delegate<> tweenCallback);
    /// The nearest view that lies inside a map of that many pixels, centred on the origin.
    Vec2 KeepInside(Vec2 mapSize, Vec2 position);

private:
    Camera& MapCamera();

    Ref<Camera> mapCamera;
};

/// Stops on one of four screens, stacked upwards from the origin.
class TheNordicMapCameraAdapter : public MapCameraAdapter {
public:
    void AdaptMapCameraPosition(Vec2 position, const Any& param, Delegate<> tweenCallback) override;

private:
    Vec2 ViewOf(Vec2 position) override;
};

/// Pans freely inside the edges of the picture.
class TheGreekMapCameraAdapter : public MapCameraAdapter {
    Vec2 ViewOf(Vec2 position) override { return KeepInside({3838, 2160}, position); }
};

/// The map is one screen, so there is nowhere to go.
class TheLastJudgmentMapCameraAdapter : public MapCameraAdapter {
    Vec2 ViewOf(Vec2 position) override { return KeepInside({1920, 1080}, position); }
};

}  // namespace dusk
