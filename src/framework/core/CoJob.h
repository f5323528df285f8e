#pragma once

#include "engine/core/Delegate.h"
#include "framework/core/MonoSingleton.h"

namespace dusk {

class CoJob;
using CoJobPtr = std::shared_ptr<CoJob>;

/// The host of every job's routine.
class CoJobDispatcher : public MonoSingleton<CoJobDispatcher> {};

struct CoJobEventArgs {
    bool hasChildJobs() const { return !childJobs.empty(); }

    CoJobPtr job;
    std::vector<CoJobPtr> childJobs;
};

/// A routine with a name, a pause switch and notices of its start and end. A running job keeps itself alive.
class CoJob : public Object, public std::enable_shared_from_this<CoJob> {
public:
    using Handler = Delegate<const CoJobEventArgs&>;

    static CoJobPtr Make(Routine coroutine, std::string id = {});
    CoJob(Routine coroutine, std::string id) : ID(std::move(id)), mCoroutine(std::move(coroutine)) {}

    CoJob& NotifyOnJobStarted(Handler handler);
    CoJob& RemoveNotifyOnJobStarted(const Handler& handler);
    CoJob& NotifyOnJobComplete(Handler handler);
    CoJob& RemoveNotifyOnJobComplete(const Handler& handler);

    /// The job's routine begins a frame later.
    CoJob& Start();
    /// A routine that starts the job and waits for its end.
    Routine StartAsCoroutine() { return RunToEnd(shared_from_this()); }

    bool IsRunning() const { return mRunning; }
    bool IsPaused() const { return mPaused; }
    void SetPaused(bool paused);

    const std::string ID;

protected:
    virtual Routine RunJob();

    /// Run one after another, after the job's own routine.
    std::vector<CoJobPtr> mChildJobsList;

private:
    static Routine RunToEnd(CoJobPtr job);

    Routine mCoroutine;
    RoutineHandle mRun;
    bool mRunning = false;
    bool mPaused = false;
    Event<const CoJobEventArgs&> mJobStarted;
    Event<const CoJobEventArgs&> mJobComplete;
};

}  // namespace dusk
