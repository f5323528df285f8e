/*
 * Shakes a camera by moving its viewport to random offsets, then puts it back and resets the
 * timers for the next shake.
 */
#include "battle/view/effects/ShakeCamera.h"

#include "engine/core/FrameLoop.h"

namespace dusk {

void ShakeCamera::SetControlledCamera(Ref<Camera> camera) {
    // The old camera would otherwise keep its last offset, since `Update` moves only the current
    // one.
    if (selfCamera) ShiftTo(Vec2(0));
    selfCamera = std::move(camera);
}

void ShakeCamera::Update() {
    if (!selfCamera || !isshakeCamera) return;

    shakeTime -= Time::Delta();
    frameTime += Time::Delta();
    if (shakeTime <= 0) {
        ShiftTo(Vec2(0));
        isshakeCamera = false;
        shakeTime = kShakeTime;
        frameTime = kFirstFrameTime;
    } else if (frameTime > kJitterInterval) {
        frameTime = 0;
        std::uniform_real_distribution<float> offset(-kRange / 2, kRange / 2);
        ShiftTo({offset(mRandom), offset(mRandom)});
    }
}

// Both corners move by the same offset, so the picture shifts, by at most 0.00775 of the screen
// each way, but keeps its size.
void ShakeCamera::ShiftTo(Vec2 offset) { selfCamera->viewport = {offset, offset + 1.f}; }

}  // namespace dusk
