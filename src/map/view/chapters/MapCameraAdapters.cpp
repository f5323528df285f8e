/*
 * Turns a requested map position into a view that the chapter allows, and puts or glides the
 * camera there. Each adapter registers itself with `MapController` in `Awake`; the base class does
 * the moving, and `ViewOf` in the subclasses picks the target.
 */
#include "map/view/chapters/MapCameraAdapters.h"

#include "engine/scene/Scenes.h"
#include "map/model/MapController.h"
#include "map/view/MapSwitchEffectUICtrl.h"
#include "tables/PresentationTables.h"
#include "tables/TableData.h"

namespace dusk {
namespace {

constexpr Vec2 kNordicBand{19.2f, 10.8f};
constexpr int kNordicBandCount = 4;
constexpr int kJumpEffectID = 8;

}  // namespace

DUSK_COMPONENT(TheNordicMapCameraAdapter);
DUSK_COMPONENT(TheGreekMapCameraAdapter);
DUSK_COMPONENT(TheLastJudgmentMapCameraAdapter);

void MapCameraAdapter::Awake() {
    mapCamera = MapController::Instance().mapCamera;
    MapController::Instance().mapCameraAdapter = {this, *this};
}

Camera& MapCameraAdapter::MapCamera() {
    // The controller's camera may have been empty in `Awake`, so it is looked up by tag at first
    // need.
    if (!mapCamera) mapCamera = Service<Scenes>().FindWithTag("MapCamera")->GetComponent<Camera>();
    return *mapCamera;
}

void MapCameraAdapter::AdaptStartPointScreen(Vec2 position, Delegate<>) {
    MapCamera().GetNode()->SetPosition(ViewOf(position));
}

void MapCameraAdapter::AdaptMapCameraPosition(Vec2 position, const Any&, Delegate<> tweenCallback) {
    MoveTo(position, 0.6f, Ease::InOutCubic, std::move(tweenCallback));
}

void MapCameraAdapter::MoveTo(Vec2 position, float seconds, Ease ease, Delegate<> tweenCallback) {
    Node& camera = *MapCamera().GetNode();
    const Vec2 target = ViewOf(position);
    // Already there, so the callback runs at once, with no tween to wait for.
    if (glm::distance(target, camera.Position()) < 0.001f) return tweenCallback();
    camera.MoveTo(target, seconds).SetEase(ease).OnComplete(std::move(tweenCallback));
}

Vec2 MapCameraAdapter::KeepInside(Vec2 mapSize, Vec2 position) {
    // Half of what the map exceeds the view by: 38.4 units against 19.2 leaves 9.6 either way. A
    // map no larger than the view leaves 0.
    const Vec2 range = glm::max((mapSize / kPixelsPerUnit - MapCamera().WorldRect().Size()) / 2.f, Vec2(0));
    return glm::clamp(position, -range, range);
}

Vec2 TheNordicMapCameraAdapter::ViewOf(Vec2 position) {
    // A height of 25 gives band 2, whose centre is 10.8 * 2.5 = 27. Positions outside the four
    // bands fall back to the lowest.
    const int band = static_cast<int>(std::floor(position.y / kNordicBand.y));
    const bool isOnMap = band >= 0 && band < kNordicBandCount;
    return kNordicBand * Vec2(0.5f, 0.5f + static_cast<float>(isOnMap ? band : 0));
}

void TheNordicMapCameraAdapter::AdaptMapCameraPosition(Vec2 position, const Any& param, Delegate<> tweenCallback) {
    const auto* effect = param.Or(false) ? Table<EffectTable>().GetLineByID(kJumpEffectID) : nullptr;
    if (effect) MapSwitchEffectUICtrl::ShowEffect(kJumpEffectID);
    // With the effect, the glide outlasts it by 0.8 seconds.
    MoveTo(position, effect ? effect->LifeTime + 0.8f : 1.4f, Ease::InOutQuart, std::move(tweenCallback));
}

}  // namespace dusk
