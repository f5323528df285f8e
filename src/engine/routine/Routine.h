#pragma once

#include <coroutine>
#include <functional>
#include <memory>
#include <type_traits>

#include "engine/core/Ref.h"

namespace dusk {

struct RoutineRun;

/// What a routine waits for. Made by NextFrame, Seconds, EndOfFrame and Until.
struct [[nodiscard]] Wait {
    enum class Kind { Seconds, EndOfFrame, Until };
    Kind kind = Kind::Seconds;
    float seconds = 0;
    std::function<bool()> condition;
};

inline Wait NextFrame() { return {}; }
/// Lasts at least until the next frame.
inline Wait Seconds(float seconds) { return {Wait::Kind::Seconds, seconds}; }
inline Wait EndOfFrame() { return {Wait::Kind::EndOfFrame}; }
/// Costs no frame when the condition already holds.
inline Wait Until(std::function<bool()> condition) { return {Wait::Kind::Until, 0, std::move(condition)}; }

/// A started routine. It may be copied, dropped or awaited.
class RoutineHandle {
public:
    RoutineHandle() = default;
    explicit RoutineHandle(std::shared_ptr<RoutineRun> run) : mRun(std::move(run)) {}

    bool IsRunning() const;
    /// Stops it with the routines it awaits. From inside, it takes effect at the next wait.
    void Stop() const;
    /// A paused routine stays at its wait, though the wait itself runs on.
    void SetPaused(bool paused) const;

private:
    friend class Routine;
    std::shared_ptr<RoutineRun> mRun;
};

/// A lazy coroutine: nothing runs until it is started or awaited. It can `co_await` a Wait, another Routine (which
/// costs no frame unless that one waits), a RoutineHandle or a Tween.
///
/// A routine that is a method of an Object ends by itself when that object is destroyed, and one that throws is logged
/// as a fault; either way its waiter goes on. Take parameters by value, and never write a capturing lambda as one.
class [[nodiscard]] Routine {
public:
    struct promise_type;
    using Frame = std::coroutine_handle<promise_type>;

    struct Suspension {
        bool ready;
        bool await_ready() const noexcept { return ready; }
        void await_suspend(std::coroutine_handle<>) const noexcept {}
        void await_resume() const noexcept {}
    };

    struct promise_type {
        promise_type() = default;
        template <class Self, class... Args>
            requires std::is_convertible_v<Self*, const Object*>
        promise_type(Self& self, Args&...) : owner(self.GetLifetime()) {}

        Routine get_return_object() { return Routine(Frame::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception();

        Suspension await_transform(Wait wait);
        Suspension await_transform(Routine child);
        Suspension await_transform(const RoutineHandle& other);
        template <class Waitable>
            requires requires(const Waitable& waitable) { waitable.WaitForCompletion(); }
        Suspension await_transform(const Waitable& waitable) {
            return await_transform(waitable.WaitForCompletion());
        }

        Lifetime owner;
        RoutineRun* run = nullptr;
    };

    /// An empty routine, which ends at once.
    Routine() = default;
    Routine(Routine&& other) noexcept : mFrame(std::exchange(other.mFrame, {})) {}
    Routine& operator=(Routine other) noexcept {
        std::swap(mFrame, other.mFrame);
        return *this;
    }
    ~Routine() {
        if (mFrame) mFrame.destroy();
    }

    explicit operator bool() const { return static_cast<bool>(mFrame); }

private:
    friend class Routines;
    friend struct RoutineRun;
    explicit Routine(Frame frame) : mFrame(frame) {}
    Frame mFrame;
};

/// Runs the routine to its first wait. With an `owner`, it also stops when that is destroyed.
RoutineHandle StartRoutine(Routine routine, Ref<const Object> owner = nullptr);

/// Stops every routine started with this owner.
void StopRoutines(const Object* owner);

/// A routine that makes one call, for queues of routines.
Routine Call(std::function<void()> call);

/// Calls back after `seconds`, never inside this call, unless the owner is gone or the handle stopped by then.
RoutineHandle After(Ref<const Object> owner, float seconds, std::function<void()> call);

}  // namespace dusk
