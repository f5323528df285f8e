/*
 * Drives the queued steps from one endless routine, which looks again once a frame while idle.
 */
#include "framework/core/CoroutineQueue.h"

#include "framework/core/TimeDelay.h"

namespace dusk {

void CoroutineQueue::Start() {
    if (!mDriver.IsRunning()) mDriver = StartRoutine(Drive());
}

void CoroutineQueue::Add(Routine step) {
    mQueue.push_back(std::move(step));
    mEmpty = false;
}

void CoroutineQueue::AddWait(float seconds) { Add(PauseFor(seconds)); }

Routine CoroutineQueue::Drive() {
    while (true) {
        while (!mQueue.empty()) {
            // Taken off the queue before it runs, so the step may add others; mEmpty stays false
            // meanwhile.
            Routine step = std::move(mQueue.front());
            mQueue.pop_front();
            co_await std::move(step);
        }
        mEmpty = true;
        co_await NextFrame();
    }
}

}  // namespace dusk
