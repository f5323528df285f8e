/*
 * Runs a job as a chain: the start notice, its own routine, its children in turn, then the
 * completion notice.
 */
#include "framework/core/CoJob.h"

namespace dusk {

CoJobPtr CoJob::Make(Routine coroutine, std::string id) {
    return std::make_shared<CoJob>(std::move(coroutine), std::move(id));
}

CoJob& CoJob::NotifyOnJobStarted(Handler handler) {
    mJobStarted += std::move(handler);
    return *this;
}

CoJob& CoJob::RemoveNotifyOnJobStarted(const Handler& handler) {
    mJobStarted -= handler;
    return *this;
}

CoJob& CoJob::NotifyOnJobComplete(Handler handler) {
    mJobComplete += std::move(handler);
    return *this;
}

CoJob& CoJob::RemoveNotifyOnJobComplete(const Handler& handler) {
    mJobComplete -= handler;
    return *this;
}

CoJob& CoJob::Start() {
    CoJobDispatcher::Instance().StartCoroutine(StartAsCoroutine());
    return *this;
}

void CoJob::SetPaused(bool paused) {
    mPaused = paused;
    mRun.SetPaused(paused);
}

// The shared pointer in the coroutine's frame keeps the job alive until the end.
Routine CoJob::RunToEnd(CoJobPtr job) {
    job->mRunning = true;
    co_await job->RunJob();
}

Routine CoJob::RunJob() {
    co_await NextFrame();
    // The child list is copied before the notice, so a change that a start handler makes to it has
    // no effect on this run.
    const CoJobEventArgs args{shared_from_this(), mChildJobsList};
    mJobStarted(args);

    co_await Until([this] { return !mPaused; });
    mRun = CoJobDispatcher::Instance().StartCoroutine(std::move(mCoroutine));
    // Covers a pause set before mRun held the new handle.
    mRun.SetPaused(mPaused);
    co_await mRun;
    for (const CoJobPtr& child : args.childJobs) co_await child->StartAsCoroutine();

    // Cleared first, so completion handlers see the job as ended.
    mRunning = false;
    mJobComplete(args);
}

}  // namespace dusk
