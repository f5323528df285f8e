#pragma once

#include <array>
#include <cstdint>

#include "engine/core/Delegate.h"

namespace dusk {

/// The parts of a frame, in order.
enum class Phase {
    Input,
    Start,
    FixedUpdate,
    Update,
    Routines,
    Tweens,
    Animation,
    LateUpdate,
    Layout,
    Draw,
    EndOfFrame,
    Destroy
};

/// Runs frames. A facility joins in with `Service<FrameLoop>().On(Phase::Layout) += {this, &Layouts::Run}`.
class FrameLoop {
public:
    static constexpr float kFixedDelta = 0.02f;

    Event<>& On(Phase phase) { return mPhases[static_cast<std::size_t>(phase)]; }

    /// One frame of `delta` seconds. What a handler throws is logged as a fault, and the frame goes on.
    void Step(float delta);

    float Delta() const { return mDelta; }
    double Now() const { return mNow; }
    std::int64_t Frame() const { return mFrame; }

private:
    void Run(Phase phase);

    std::array<Event<>, static_cast<std::size_t>(Phase::Destroy) + 1> mPhases;
    float mDelta = 0;
    float mFixedDebt = 0;
    double mNow = 0;
    std::int64_t mFrame = 0;
};

/// Game time, in seconds.
namespace Time {
/// The length of this frame, or of the fixed step while one runs.
float Delta();
double Now();
std::int64_t Frame();
}  // namespace Time

}  // namespace dusk
