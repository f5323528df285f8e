#pragma once

#include "engine/render/Camera.h"

namespace dusk {

/// Scrolls the picture of the raw image on its node. Attributes: `speed`, `direction`.
class BackGroundMove : public Component {
public:
    void Load(Attributes& attributes) override;
    void Update() override;

    /// Picture widths a second.
    float Speed = 0;
    /// 0 scrolls sideways; anything else, up.
    int Direction = 0;
};

/// Stays in front of a camera and scales with its zoom. Attribute: `camera`.
class FollowCameraSize : public Component {
public:
    void Load(Attributes& attributes) override;
    void LateUpdate() override;

    Ref<Camera> FollowedCamera;
};

/// Spins about the vertical axis, like a coin.
class Rotate : public Component {
public:
    void Update() override;
};

}  // namespace dusk
