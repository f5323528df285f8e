/*
 * Runs small named routines through the tree, the queue, the delay and the job queue, and compares
 * the order in which they wrote their names. The tests step the frames themselves, so they can
 * also check when a step ran and that cancelled or orphaned work never did.
 */
#include "framework/core/CoJobQueue.h"
#include "framework/core/CoroutineQueue.h"
#include "framework/core/CoroutineTree.h"
#include "framework/core/TimeDelay.h"
#include "support/engine/EngineTest.h"

namespace dusk {
namespace {

class SequencingTest : public EngineTest {
protected:
    /// A step that writes its name, acts, and lasts some frames.
    Routine Note(std::string name, std::function<void()> act = {}, int frames = 0) {
        // Written when the routine first runs, not when Note is called; a step that is dropped
        // before its turn leaves no name.
        mRan += name + " ";
        if (act) act();
        // With no frames to wait the routine never suspends, which lets a whole tree finish in one
        // Step.
        for (int i = 0; i < frames; ++i) co_await NextFrame();
    }

    std::string mRan;
    Scope mScope;
};

TEST_F(SequencingTest, ATreeRunsDepthFirstAndStepsThatNeverWaitCostNoFrame) {
    CoroutineTree tree;
    tree.Start();
    tree.AddRoot(Note("A", [&] {
        tree.AddCurrent(Note("A1", [&] {
            // A root added from inside goes behind the waiting B, while the child A1a runs before
            // its sibling A2.
            tree.AddRoot(Note("C"));
            tree.AddCurrent(Note("A1a"));
        }));
        // The broken step is reported as one fault, and the tree still goes on to B and C.
        tree.AddCurrent(Note("A2", [] { throw std::runtime_error("broken step"); }));
    }));
    tree.AddRoot(Note("B"));
    EXPECT_FALSE(tree.Empty());
    Step();
    EXPECT_EQ(mRan, "A A1 A1a A2 B C ");
    EXPECT_TRUE(tree.Empty());
    EXPECT_EQ(TakeFaults().size(), 1u);
}

TEST_F(SequencingTest, ATreeClearedFromInsideGoesOnWithWhatIsAddedAfter) {
    CoroutineTree tree;
    tree.Start();
    tree.AddRoot(Note("A", [&] {
        tree.AddCurrent(Note("A1"));
        // Drops the waiting A1 and also the root B; only C, added afterwards, still runs.
        tree.ClearChildren();
        tree.AddCurrent(Note("C"));
    }));
    tree.AddRoot(Note("B"));
    Step();
    EXPECT_EQ(mRan, "A C ");
    EXPECT_TRUE(tree.Empty());
}

TEST_F(SequencingTest, ATreeStopsWithItsOwner) {
    auto tree = std::make_unique<CoroutineTree>();
    tree->Start();
    tree->AddRoot(Note("A", [&] { tree->WaitSeconds(1); }));
    // B destroys the tree while the tree is running it, so C never starts. The one-second wait
    // inside A holds B back beyond the first check at 0.9 s.
    tree->AddRoot(Note("B", [&] { tree.reset(); }));
    tree->AddRoot(Note("C"));
    StepSeconds(0.9f);
    EXPECT_EQ(mRan, "A ");
    StepSeconds(1);
    EXPECT_EQ(mRan, "A B ");
}

TEST_F(SequencingTest, AQueueIsBusyUntilItsLastStepEndsAndCanBeAwaited) {
    CoroutineQueue queue;
    queue.Start();
    queue.Add(Note("A", [&] { queue.Add(Note("B", {}, 5)); }, 2));
    // A has not run yet, so done is queued ahead of the B that A will add. The waiter therefore
    // ends after A, while B still has its frames to go.
    const RoutineHandle waiter = StartRoutine(WaitForCallback([&](Routine done) { queue.Add(std::move(done)); }).Do());
    Step(2);
    EXPECT_TRUE(waiter.IsRunning());
    Step(2);
    EXPECT_FALSE(waiter.IsRunning());
    EXPECT_FALSE(queue.Empty());
    Step(4);
    EXPECT_TRUE(queue.Empty());
    EXPECT_EQ(mRan, "A B ");
}

TEST_F(SequencingTest, ADelayNeverCallsAtOnceAndEndsWithItsHandleOrOwner) {
    auto owner = std::make_unique<Scope>();
    TimeDelay::Delay(0, {&mScope, [this](const Any& text) { mRan += text.Or<std::string>(""); }}, "kept");
    TimeDelay::Delay(owner.get(), 0, [this] { mRan += "orphan"; });
    TimeDelay::Delay(&mScope, 0, [this] { mRan += "cancelled"; }).Destroy();
    owner.reset();
    // Even a delay of 0 waits for the next step, which leaves time to destroy the handle or the
    // owner.
    EXPECT_EQ(mRan, "");
    Step();
    EXPECT_EQ(mRan, "kept");
}

TEST_F(SequencingTest, AJobQueueRunsInOrderHoldsForAPausedJobAndReportsOnce) {
    const auto queue = CoJobQueue::Make();
    queue->NotifyOnQueueComplete({&mScope, [this](const CoQueueEventArgs& event) {
                                      for (const CoJobPtr& job : event.completedJobs) mRan += "[" + job->ID + "]";
                                  }});
    queue->Start();
    const CoJobPtr slow = CoJob::Make(Note("B", {}, 3), "slow");
    queue->Enqueue(Note("A")).Enqueue(slow).Enqueue(Note("C")).Start();
    Step(3);
    slow->SetPaused(true);
    // Far longer than the job's three frames, yet C does not start while slow is paused.
    Step(10);
    EXPECT_EQ(mRan, "A B ");
    slow->SetPaused(false);
    Step(10);
    // The completed jobs arrive together in queue order. Only the jobs without a name of their own
    // use up a generated number, so C gets 2.
    EXPECT_EQ(mRan, "A B C [auto_generated_id: 1][slow][auto_generated_id: 2]");
}

}  // namespace
}  // namespace dusk
