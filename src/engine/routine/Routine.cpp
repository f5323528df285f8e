/*
 * Runs coroutines cooperatively from the frame loop. Starting a routine creates a run, whose stack
 * holds the routine and the children it awaits, and executes it to its first wait. The
 * await_transform overloads record that wait in the run, and two phases of the frame loop resume
 * the runs that are due. A run with an empty stack has ended; Resume wakes those waiting for it,
 * and ResumeDue drops it after a pass.
 */
#include "engine/routine/Routine.h"

#include <vector>

#include "engine/core/FrameLoop.h"
#include "engine/core/Log.h"
#include "engine/core/Services.h"

namespace dusk {

/// A started routine and the chain of routines it awaits, innermost last.
struct RoutineRun {
    std::vector<Routine> stack;
    Lifetime owner;
    std::vector<std::shared_ptr<RoutineRun>> waiters;

    Wait wait;
    std::int64_t waitFrame = 0;
    double dueTime = 0;
    // Only compared by address, to tell whether this run still waits for the one that has just
    // ended.
    const RoutineRun* awaited = nullptr;
    bool waiting = false;
    bool executing = false;
    bool stopped = false;
    bool paused = false;

    bool IsRunning() const { return !stopped && !stack.empty() && !owner.HasEnded(); }

    void Push(Routine routine) {
        // Must be set before the frame is first resumed, since await_transform writes its wait
        // through this pointer.
        routine.mFrame.promise().run = this;
        stack.push_back(std::move(routine));
    }

    void UnwindTo(std::size_t depth) {
        while (stack.size() > depth) {
            // Taken off the stack before it is destroyed, so that destructors of its locals which
            // stop or query this run find the stack already shortened.
            const Routine ended = std::move(stack.back());
            stack.pop_back();
        }
        waiting = false;
        awaited = nullptr;
        wait = {};
    }

    /// Ends the routines whose object is gone, which wakes the one that awaited them.
    void DropOrphans() {
        if (stopped || owner.HasEnded()) return UnwindTo(0);
        // Searches from the outermost, because a routine takes the children it awaits with it. If
        // the second of three has lost its object, the first alone remains and goes on after its
        // co_await.
        for (std::size_t depth = 0; depth < stack.size(); ++depth) {
            if (stack[depth].mFrame.promise().owner.HasEnded()) return UnwindTo(depth);
        }
    }

    /// Goes on until it waits or ends.
    void Execute() {
        executing = true;
        waiting = false;
        awaited = nullptr;
        for (DropOrphans(); !stack.empty() && !waiting; DropOrphans()) {
            // A copy of the handle, since resuming may push a child and so move the stack's
            // storage.
            const Routine::Frame frame = stack.back().mFrame;
            frame.resume();
            if (frame.done()) UnwindTo(stack.size() - 1);
        }
        executing = false;
    }

    void Stop() {
        stopped = true;
        // A coroutine must not be destroyed while it executes, so a run stopped from inside is
        // only marked, and Execute unwinds it when it next suspends.
        if (!executing) UnwindTo(0);
    }
};

/// Resumes routines when their waits are over.
class Routines : public Object {
public:
    Routines() {
        mLoop.On(Phase::Routines) += {this, [this] { ResumeDue(Phase::Routines); }};
        mLoop.On(Phase::EndOfFrame) += {this, [this] { ResumeDue(Phase::EndOfFrame); }};
    }
    ~Routines() override { Shutdown(); }

    RoutineHandle Start(Routine routine, const Lifetime& owner) {
        if (!routine) return {};
        auto run = std::make_shared<RoutineRun>();
        run->owner = owner;
        run->Push(std::move(routine));
        // Listed before it first runs, because awaiting a handle looks the current run up here
        // through Share.
        mRuns.push_back(run);
        Resume(run);
        return RoutineHandle(std::move(run));
    }

    void StopAll(const Lifetime& owner) {
        // Goes over a copy, since destroying frames runs destructors that may start routines and
        // change the list.
        for (const auto& run : std::vector(mRuns)) {
            if (run->owner == owner) run->Stop();
        }
    }

    void Shutdown() {
        for (const auto& run : std::exchange(mRuns, {})) {
            run->Stop();
            // A run and its waiter can hold each other, through this list and through the waiter's
            // condition, so the link is cut here.
            run->waiters.clear();
        }
    }

    std::shared_ptr<RoutineRun> Share(const RoutineRun* run) const {
        return *std::ranges::find(mRuns, run, &std::shared_ptr<RoutineRun>::get);
    }

private:
    bool IsDue(const RoutineRun& run, Phase phase) const {
        constexpr double kSlack = 1e-5;  // Sums of frame lengths fall just short of round times.
        if (run.paused) return false;
        if (!run.waiting) return true;
        if (run.wait.kind == Wait::Kind::EndOfFrame) return phase == Phase::EndOfFrame;
        if (phase != Phase::Routines) return false;
        if (run.wait.kind == Wait::Kind::Seconds) {
            // The frame test keeps a wait of zero seconds, such as NextFrame, from ending in the
            // frame it began.
            return mLoop.Frame() > run.waitFrame && mLoop.Now() + kSlack >= run.dueTime;
        }
        bool due = true;
        Guarded([&] { due = run.wait.condition(); });
        return due;
    }

    void ResumeDue(Phase phase) {
        // Runs started during the pass lie beyond this count and are left for a later one. The
        // size is tested too, as a shutdown may empty the list midway.
        const std::size_t count = mRuns.size();
        for (std::size_t i = 0; i < count && i < mRuns.size(); ++i) {
            mRuns[i]->DropOrphans();
            // Unwinding an orphan cleared its waiting flag, so unless paused it counts as due, and
            // Resume continues the parent or wakes the waiters.
            if (IsDue(*mRuns[i], phase)) Resume(mRuns[i]);
        }
        std::erase_if(mRuns, [](const auto& run) { return run->stack.empty(); });
    }

    /// Runs `first`, then whoever waited for it to end, and so on, without recursion.
    static void Resume(std::shared_ptr<RoutineRun> first) {
        std::vector<std::shared_ptr<RoutineRun>> ready{std::move(first)};
        for (std::size_t i = 0; i < ready.size(); ++i) {
            RoutineRun& run = *ready[i];
            run.Execute();
            if (!run.stack.empty()) continue;
            for (auto& waiter : std::exchange(run.waiters, {})) {
                if (waiter->awaited == &run && !waiter->paused) ready.push_back(std::move(waiter));
            }
        }
    }

    FrameLoop& mLoop = Service<FrameLoop>();
    std::vector<std::shared_ptr<RoutineRun>> mRuns;
};

bool RoutineHandle::IsRunning() const { return mRun && mRun->IsRunning(); }

void RoutineHandle::Stop() const {
    if (const auto run = mRun) run->Stop();
}

void RoutineHandle::SetPaused(bool paused) const {
    if (mRun) mRun->paused = paused;
}

void Routine::promise_type::unhandled_exception() {
    // Rethrows the current exception inside Guarded. The coroutine then reaches its final
    // suspension, where Execute sees it as done.
    Guarded([] { throw; });
}

Routine::Suspension Routine::promise_type::await_transform(Wait wait) {
    if (wait.kind == Wait::Kind::Until && wait.condition()) return {true};
    run->waitFrame = Time::Frame();
    run->dueTime = Time::Now() + wait.seconds;
    run->wait = std::move(wait);
    run->waiting = true;
    return {false};
}

Routine::Suspension Routine::promise_type::await_transform(Routine child) {
    if (!child) return {true};
    // Leaves `waiting` false, so the loop in Execute goes straight on into the child.
    run->Push(std::move(child));
    return {false};
}

Routine::Suspension Routine::promise_type::await_transform(const RoutineHandle& other) {
    if (!other.IsRunning()) return {true};
    other.mRun->waiters.push_back(Service<Routines>().Share(run));
    run->awaited = other.mRun.get();
    // The condition backs up the waiter list: it covers a waiter that was paused when the other
    // run ended.
    return await_transform(Until([other] { return !other.IsRunning(); }));
}

RoutineHandle StartRoutine(Routine routine, Ref<const Object> owner) {
    return Service<Routines>().Start(std::move(routine), owner.GetLifetime());
}

void StopRoutines(const Object* owner) { Service<Routines>().StopAll(owner->GetLifetime()); }

Routine Call(std::function<void()> call) {
    call();
    co_return;
}

static Routine CallAfter(float seconds, std::function<void()> call) {
    // Suspends even for zero seconds, which keeps the call from happening inside After.
    co_await Seconds(seconds);
    call();
}

RoutineHandle After(Ref<const Object> owner, float seconds, std::function<void()> call) {
    return StartRoutine(CallAfter(seconds, std::move(call)), std::move(owner));
}

}  // namespace dusk
