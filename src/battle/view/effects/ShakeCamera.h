#pragma once

#include <random>

#include "engine/render/Camera.h"
#include "framework/core/MonoSingleton.h"

namespace dusk {

/// Jitters the viewport of one camera for a moment.
class ShakeCamera : public MonoSingleton<ShakeCamera> {
public:
    const Ref<Camera>& ControlledCamera() const { return selfCamera; }
    void SetControlledCamera(Ref<Camera> camera);
    /// A shake that is running is not made longer.
    void shake() { isshakeCamera = true; }

    bool isshakeCamera = false;

private:
    static constexpr float kShakeTime = 0.3f;
    static constexpr float kJitterInterval = 1 / 45.f;
    /// Above the interval, so that the first frame jitters.
    static constexpr float kFirstFrameTime = 0.03f;
    /// The whole range of an offset, as a share of the screen.
    static constexpr float kRange = 0.005f * 3.1f;

    void Update() override;
    void ShiftTo(Vec2 offset);

    Ref<Camera> selfCamera;
    float shakeTime = kShakeTime;
    float frameTime = kFirstFrameTime;
    /// Apart from the game's source, whose draws decide the battle.
    std::minstd_rand mRandom;
};

}  // namespace dusk
