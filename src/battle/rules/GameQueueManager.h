#pragma once

#include "battle/rules/IBattlePresenter.h"
#include "framework/core/CoroutineTree.h"

namespace dusk {

/// The display queue of a battle on screen. Its steps play one at a time, each followed by those it caused.
/// A view derives from it and overrides what it shows. The steps end with the queue, and so with the battle.
class GameQueueManager : public IBattlePresenter {
public:
    GameQueueManager() { Queue.Start(); }

    bool Empty() const override { return Queue.Empty(); }
    void WaitSeconds(float waitTime) override { Queue.WaitSeconds(waitTime); }

    CoroutineTree Queue;

protected:
    /// Each makes its call and ends a frame later.
    void PostRoot(Step step) override { Queue.AddRoot(CallAndWait(std::move(step))); }
    void PostCurrent(Step step) override { Queue.AddCurrent(CallAndWait(std::move(step))); }

private:
    static Routine CallAndWait(Step step) {
        step();
        co_await NextFrame();
    }
};

}  // namespace dusk
