/*
 * Advances the clock once per step and runs the handlers of each phase in order.
 */
#include "engine/core/FrameLoop.h"

#include "engine/core/Log.h"
#include "engine/core/Services.h"

namespace dusk {

void FrameLoop::Step(float delta) {
    ++mFrame;
    mNow += delta;
    mDelta = delta;
    Run(Phase::Input);
    Run(Phase::Start);

    mDelta = kFixedDelta;
    // What is left carries over: a 0.05 s frame runs two fixed steps and leaves about 0.01 s.
    for (mFixedDebt += delta; mFixedDebt >= kFixedDelta; mFixedDebt -= kFixedDelta) Run(Phase::FixedUpdate);
    mDelta = delta;

    for (const Phase phase : {Phase::Update, Phase::Routines, Phase::Tweens, Phase::Animation, Phase::LateUpdate,
                              Phase::Layout, Phase::Draw, Phase::EndOfFrame, Phase::Destroy}) {
        Run(phase);
    }
}

void FrameLoop::Run(Phase phase) {
    // Each handler is guarded by itself, so one that throws does not stop the rest. The copy lets
    // handlers change the list.
    for (const auto& handler : std::vector(On(phase).Handlers())) Guarded(handler);
}

float Time::Delta() { return Service<FrameLoop>().Delta(); }
double Time::Now() { return Service<FrameLoop>().Now(); }
std::int64_t Time::Frame() { return Service<FrameLoop>().Frame(); }

}  // namespace dusk
