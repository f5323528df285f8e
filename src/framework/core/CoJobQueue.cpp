/*
 * Chains jobs by their completion notices: a finished job leaves the queue, and the next one
 * starts from inside that notice until none is left.
 */
#include "framework/core/CoJobQueue.h"

namespace dusk {

void CoJobManager::HandleJobComplete(const CoJobEventArgs& event) {
    event.job->RemoveNotifyOnJobComplete(Listener());
    // The event still holds the job, so dropping the map's pointer cannot destroy it during the
    // notice.
    mOwnedJobs.erase(event.job->ID);
}

CoJobQueue& CoJobQueue::Enqueue(CoJobPtr job) {
    // The queue moves on only when its front job reports completion.
    job->NotifyOnJobComplete(Listener());
    mJobQueue.push_back(std::move(job));
    return *this;
}

CoJobQueue& CoJobQueue::Enqueue(const std::vector<CoJobPtr>& jobs) {
    for (const CoJobPtr& job : jobs) Enqueue(job);
    return *this;
}

CoJobQueue& CoJobQueue::Start() {
    if (!mJobQueue.empty() && !mJobQueue.front()->IsRunning()) mJobQueue.front()->Start();
    return *this;
}

CoJobQueue& CoJobQueue::NotifyOnQueueComplete(Handler handler) {
    mQueueComplete += std::move(handler);
    return *this;
}

CoJobQueue& CoJobQueue::RemoveNotifyOnQueueComplete(const Handler& handler) {
    mQueueComplete -= handler;
    return *this;
}

void CoJobQueue::HandleJobComplete(const CoJobEventArgs& event) {
    event.job->RemoveNotifyOnJobComplete(Listener());
    mCompletedJobs.push_back(event.job);
    std::erase(mJobQueue, event.job);
    if (mJobQueue.empty()) {
        // The list is emptied before the call, so a handler that refills the queue starts a fresh
        // one.
        mQueueComplete({.jobQueue = this, .completedJobs = std::exchange(mCompletedJobs, {})});
    } else {
        Start();
    }
}

}  // namespace dusk
