#pragma once

#include "engine/core/Any.h"
#include "engine/core/Delegate.h"
#include "engine/routine/Routine.h"

namespace dusk {

/// A handle to a call that is made once, after some seconds of game time and never inside `Delay` itself.
/// The call is dropped when its owner is gone; dropping the handle does not cancel it.
class TimeDelay {
public:
    using DelayCallback = Delegate<const Any&>;

    /// `TimeDelay::Delay(0.5f, {this, &Point::OnTime})`. The callback may take the argument or nothing.
    static TimeDelay Delay(float seconds, DelayCallback callback, Any argument = {});
    /// `TimeDelay::Delay(this, 0.5f, [this] { ... })`
    static TimeDelay Delay(Ref<const Object> owner, float seconds, std::function<void()> callback);
    static void RemoveTimeDelay(TimeDelay& delay) { delay.Destroy(); }

    /// These only set the values; `Run` starts the count.
    TimeDelay() = default;
    TimeDelay(float seconds, DelayCallback callback, Any argument = {});
    void StartCounting(float seconds, DelayCallback callback);
    void Run();

    /// Cancels the call. Safe on an empty or spent handle.
    void Destroy();
    bool IsPending() const { return mCo.IsRunning(); }

private:
    float mTimeToDelay = 0;
    DelayCallback mCallback;
    Any mArgument;
    RoutineHandle mCo;
};

/// A routine that only waits.
Routine PauseFor(float seconds);

/// Waits until a callback-style function reports that its work is done, by running the routine it is handed:
///     co_await WaitForCallback([&](Routine done) { queue.Add(std::move(done)); }).Do();
class WaitForCallback {
public:
    using FunctionWithCorotineCallBack = std::function<void(Routine done)>;

    explicit WaitForCallback(FunctionWithCorotineCallBack function) : mFunction(std::move(function)) {}

    /// Both routines may outlive this object.
    Routine Do() const;
    Routine Done() const;

private:
    static Routine CallAndWait(WaitForCallback wait);

    FunctionWithCorotineCallBack mFunction;
    std::shared_ptr<bool> mFinished = std::make_shared<bool>(false);
};

}  // namespace dusk
