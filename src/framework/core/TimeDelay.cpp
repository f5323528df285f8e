/*
 * Turns "call this later" into a routine and keeps its handle. The fields only feed `Run`, which
 * starts the count; the owner form of `Delay` starts its routine directly and leaves them at their
 * defaults.
 */
#include "framework/core/TimeDelay.h"

namespace dusk {

TimeDelay::TimeDelay(float seconds, DelayCallback callback, Any argument)
    : mTimeToDelay(seconds), mCallback(std::move(callback)), mArgument(std::move(argument)) {}

TimeDelay TimeDelay::Delay(float seconds, DelayCallback callback, Any argument) {
    TimeDelay delay(seconds, std::move(callback), std::move(argument));
    delay.Run();
    return delay;
}

TimeDelay TimeDelay::Delay(Ref<const Object> owner, float seconds, std::function<void()> callback) {
    TimeDelay delay;
    if (owner && callback) delay.mCo = After(std::move(owner), seconds, std::move(callback));
    return delay;
}

void TimeDelay::StartCounting(float seconds, DelayCallback callback) {
    mTimeToDelay = seconds;
    mCallback = std::move(callback);
}

void TimeDelay::Run() {
    // The routine gets its own copies, so a later `StartCounting` does not alter a count that is
    // already running.
    mCo = After(nullptr, mTimeToDelay, [callback = mCallback, argument = mArgument] { callback(argument); });
}

void TimeDelay::Destroy() { std::exchange(mCo, {}).Stop(); }

Routine PauseFor(float seconds) { co_await Seconds(seconds); }

Routine WaitForCallback::Do() const { return CallAndWait(*this); }

Routine WaitForCallback::Done() const {
    return Call([finished = mFinished] { *finished = true; });
}

Routine WaitForCallback::CallAndWait(WaitForCallback wait) {
    // `wait` is a copy held by the routine, which keeps the function and the shared flag alive. If
    // the work finishes inside this call, no frame is waited.
    wait.mFunction(wait.Done());
    while (!*wait.mFinished) co_await NextFrame();
}

}  // namespace dusk
