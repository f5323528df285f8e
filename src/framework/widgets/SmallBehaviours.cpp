/*
 * Changes a node or its picture a little each frame: one behaviour scrolls a texture window, one
 * copies a camera's place and zoom, and one turns its node.
 */
#include "framework/widgets/SmallBehaviours.h"

#include "engine/core/FrameLoop.h"
#include "engine/scene/Attributes.h"
#include "engine/ui/RawImage.h"

namespace dusk {

DUSK_COMPONENT(BackGroundMove);
DUSK_COMPONENT(FollowCameraSize);
DUSK_COMPONENT(Rotate);

void BackGroundMove::Load(Attributes& attributes) {
    attributes("speed", Speed);
    attributes("direction", Direction);
}

void BackGroundMove::Update() {
    if (Speed == 0) return;
    const Ref<RawImage> image = GetComponent<RawImage>();
    // The window soon leaves the range 0 to 1, beyond which a texture has to repeat to go on
    // showing the picture.
    if (image->GetTexture()) image->GetTexture()->repeat = true;
    const Rect uv = image->UvRect();
    const float step = Speed * Time::Delta();
    const Vec2 corner = Direction == 0 ? Vec2(uv.min.x - step, uv.min.y) : Vec2(0, uv.min.y - step);
    image->SetUvRect({corner, corner + uv.Size()});
}

void FollowCameraSize::Load(Attributes& attributes) { attributes("camera", FollowedCamera); }

void FollowCameraSize::LateUpdate() {
    if (!FollowedCamera) return;
    GetNode()->SetPosition(FollowedCamera->GetNode()->Position());
    // A camera whose orthographicSize is twice kScreenHalfHeight gives a scale of 2.
    GetNode()->SetScale(FollowedCamera->orthographicSize / kScreenHalfHeight);
}

void Rotate::Update() {
    constexpr float kDegreesPerSecond = 100;
    GetNode()->SetTilt(GetNode()->Tilt() + Vec2(0, kDegreesPerSecond * Time::Delta()));
}

}  // namespace dusk
