/*
 * Runs routines that append words to one shared string, so that its final text shows which of them
 * went on and in what order. Starting one runs it up to its first real wait; stepping frames
 * resumes it.
 */
#include "engine/routine/Routine.h"

#include "support/engine/EngineTest.h"

namespace dusk {
namespace {

struct Actor : Object {
    explicit Actor(std::string* trace) : trace(trace) {}

    Routine Say(std::string word, float after) {
        co_await Seconds(after);
        *trace += word;
    }
    Routine Chain(Routine first, std::string word) {
        co_await std::move(first);
        *trace += word;
    }
    Routine Follow(RoutineHandle other, std::string word) {
        co_await other;
        *trace += word;
    }
    Routine Nest(int depth) {
        if (depth > 0) co_await Nest(depth - 1);
    }
    Routine Throw() {
        co_await NextFrame();
        throw std::runtime_error("oops");
    }
    Routine StopSelf() {
        co_await NextFrame();
        // Stopping does not cut off the running body: it goes on to its next wait, so "a" is still
        // added and "never" is not.
        self.Stop();
        *trace += "a";
        co_await NextFrame();
        *trace += "never";
    }

    std::string* trace;
    RoutineHandle self;
};

struct RoutineTest : EngineTest {
    std::string trace;
    Actor actor{&trace};
};

TEST_F(RoutineTest, WaitersGoOnInTheFrameTheirChildEnds) {
    const RoutineHandle first = StartRoutine(actor.Chain(actor.Chain(actor.Say("a", 0), "b"), "c"));
    StartRoutine(actor.Follow(first, "d"));
    EXPECT_EQ(trace, "");
    Step();
    EXPECT_EQ(trace, "abcd");
}

TEST_F(RoutineTest, ChildrenThatNeverWaitCostNoFrame) {
    StartRoutine(actor.Chain(actor.Nest(2000), "done"));
    // No step has been taken: 2000 nested routines ended within the start itself.
    EXPECT_EQ(trace, "done");
}

TEST_F(RoutineTest, SecondsAreGameTime) {
    StartRoutine(actor.Say("a", 1));
    // A second is 30 frames here, so 29 are one too few.
    Step(29);
    EXPECT_EQ(trace, "");
    Step();
    EXPECT_EQ(trace, "a");
}

TEST_F(RoutineTest, StoppingEndsTheChildrenAndFreesTheWaiters) {
    const RoutineHandle parent = StartRoutine(actor.Chain(actor.Say("never", 1), "never"));
    StartRoutine(actor.Follow(parent, "b"));
    actor.self = StartRoutine(actor.StopSelf());
    // The waiter on the handle goes on although the parent was stopped and its own words are never
    // added.
    parent.Stop();
    StepSeconds(2);
    EXPECT_EQ(trace, "ba");
}

TEST_F(RoutineTest, AChildThatThrowsOrLosesItsObjectCountsAsEnded) {
    auto doomed = std::make_unique<Actor>(&trace);
    StartRoutine(actor.Chain(doomed->Say("never", 1), "a"));
    StartRoutine(actor.Chain(actor.Throw(), "b"));
    After(doomed.get(), 0, [this] { trace += "never"; });
    // Destroying the object ends its routine and drops the delayed call tied to it, while the
    // routine waiting on its child goes on.
    doomed.reset();
    StepSeconds(2);
    EXPECT_EQ(trace, "ab");
    EXPECT_EQ(TakeFaults(), std::vector<std::string>{"oops"});
}

}  // namespace
}  // namespace dusk
