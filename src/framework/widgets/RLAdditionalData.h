#pragma once

#include "engine/render/Camera.h"

namespace dusk {

/// Goes on every scene camera, and keeps the windows' camera stacked on top of it.
class RLAdditionalData : public Component {
public:
    static void UpdateAllCamera();
    static void UpdateCameraStack(Camera& camera);

    void OnEnable() override;
};

}  // namespace dusk
