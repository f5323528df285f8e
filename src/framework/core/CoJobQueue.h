#pragma once

#include "framework/core/CoJob.h"

#include <deque>
#include <map>

namespace dusk {

/// The base of what makes jobs and hears of their end. Each T numbers its nameless jobs by itself.
template <class T>
class CoJobGlobalManager : public Object {
public:
    virtual CoJobPtr MakeJob(std::string id, Routine routine, bool addListenerToOnComplete) {
        if (id.empty()) id = "auto_generated_id: " + std::to_string(++Service<Counter>().globalID);
        CoJobPtr job = CoJob::Make(std::move(routine), std::move(id));
        if (addListenerToOnComplete) job->NotifyOnJobComplete(Listener());
        return job;
    }

protected:
    virtual void HandleJobComplete(const CoJobEventArgs& event) = 0;
    CoJob::Handler Listener() { return {this, &CoJobGlobalManager::HandleJobComplete}; }

private:
    struct Counter {
        int globalID = 0;
    };
};

/// Lets go of a job that it owns when the job ends.
class CoJobManager : public CoJobGlobalManager<CoJobManager> {
protected:
    void HandleJobComplete(const CoJobEventArgs& event) override;

    std::map<std::string, CoJobPtr> mOwnedJobs;
};

class CoJobQueue;

struct CoQueueEventArgs {
    Ref<CoJobQueue> jobQueue;
    std::vector<CoJobPtr> queueJobs;
    std::vector<CoJobPtr> completedJobs;
};

/// Runs jobs one after another, and tells when it has run dry.
class CoJobQueue : public CoJobGlobalManager<CoJobQueue> {
public:
    using Handler = Delegate<const CoQueueEventArgs&>;

    static std::shared_ptr<CoJobQueue> Make() { return std::make_shared<CoJobQueue>(); }

    CoJobQueue& Enqueue(CoJobPtr job);
    CoJobQueue& Enqueue(const std::vector<CoJobPtr>& jobs);
    CoJobQueue& Enqueue(Routine routine) { return Enqueue(MakeJob({}, std::move(routine), false)); }
    /// Does nothing when the queue is empty or under way.
    CoJobQueue& Start();

    CoJobQueue& NotifyOnQueueComplete(Handler handler);
    CoJobQueue& RemoveNotifyOnQueueComplete(const Handler& handler);

private:
    void HandleJobComplete(const CoJobEventArgs& event) override;

    /// The running job stays at the front until it ends.
    std::deque<CoJobPtr> mJobQueue;
    std::vector<CoJobPtr> mCompletedJobs;
    Event<const CoQueueEventArgs&> mQueueComplete;
};

}  // namespace dusk
