/*
 * Keeps the enabled cameras in a shared list and works out what each one shows. OnEnable and
 * OnDisable maintain the list; All sorts a copy of it, and Main picks from that. Both point
 * conversions go through WorldRect, so they undo each other. A Volume turns its settings into a
 * full-screen pass on the draw list.
 */
#include "engine/render/Camera.h"

#include "engine/core/Services.h"
#include "engine/render/DrawList.h"
#include "engine/render/Screen.h"
#include "engine/scene/Attributes.h"

namespace dusk {
namespace {

struct EnabledCameras {
    std::vector<Ref<Camera>> list;
};

}  // namespace

DUSK_COMPONENT(Camera);
DUSK_COMPONENT(Volume);

std::vector<Ref<Camera>> Camera::All() {
    std::vector<Ref<Camera>> cameras = Service<EnabledCameras>().list;
    // False sorts before true, so scene cameras precede overlay ones. Cameras of equal depth stay
    // in the order they were enabled.
    std::ranges::stable_sort(cameras, {}, [](const Ref<Camera>& one) { return std::pair(one->overlay, one->depth); });
    return cameras;
}

Ref<Camera> Camera::Main() {
    Ref<Camera> topmost;
    for (const Ref<Camera>& camera : All()) {
        if (camera->GetNode()->Tag() == "MainCamera") return camera;
        if (!camera->overlay) topmost = camera;
    }
    return topmost;
}

void Camera::Load(Attributes& attributes) {
    attributes("halfHeight", orthographicSize);
    attributes("depth", depth);
    attributes("background", backgroundColor);
    attributes("clear", clears);
    attributes("overlay", overlay);
    attributes("layers", mLayers);
}

void Camera::OnEnable() { Service<EnabledCameras>().list.emplace_back(this); }

void Camera::OnDisable() { std::erase(Service<EnabledCameras>().list, Ref(this)); }

Rect Camera::WorldRect(const Camera* camera) {
    const Vec2 screen = ScreenSize();
    // The width follows the screen's shape: at 1920 by 1080 the default half height gives (9.6,
    // 5.4).
    const Vec2 half = Vec2(screen.x / screen.y, 1) * (camera ? camera->orthographicSize : kScreenHalfHeight);
    const Vec2 center = camera ? camera->GetNode()->Position() : Vec2(0);
    return {center - half, center + half};
}

Vec2 Camera::WorldToScreen(const Camera* camera, Vec2 world) {
    const Rect shown = WorldRect(camera);
    return (world - shown.min) / shown.Size() * ScreenSize();
}

Vec2 Camera::ScreenToWorld(const Camera* camera, Vec2 screen) {
    const Rect shown = WorldRect(camera);
    return shown.min + screen / ScreenSize() * shown.Size();
}

bool Camera::Sees(const Node& node) const {
    const std::string& layer = node.Layer();
    if (mLayers.empty()) return overlay == (layer == "UI" || layer == "UiEffectUI");
    // Once layers are listed, a node with no layer counts as "Default".
    return std::ranges::find(mLayers, layer.empty() ? "Default" : layer) != mLayers.end();
}

void Volume::Load(Attributes& attributes) {
    attributes("saturation", saturation);
    attributes("weight", weight);
}

void Volume::Draw(DrawList& list) {
    // A saturation of 150 at weight 0.5 is clamped to 100 and gives 50.
    const float amount = std::clamp(saturation, -100.f, 100.f) * Clamp01(weight);
    if (amount == 0) return;
    mPass->SetFloat("_Saturation", amount);
    list.AddScenePass(*mPass);
}

}  // namespace dusk
