#pragma once

#include <deque>

#include "battle/rules/IBattlePresenter.h"

namespace dusk {

/// The queue of a battle with no view: the steps that run rules keep their order, and all run in the next tick.
class InstantQueue : public IBattlePresenter {
public:
    bool Empty() const override { return mSteps.empty(); }
    void Tick() override {
        while (!mSteps.empty()) {
            const Step step = std::move(mSteps.front());
            mSteps.pop_front();
            mConsequences = 0;
            step();
        }
        mConsequences.reset();
    }

private:
    void PostRoot(Step step) override { mSteps.push_back(std::move(step)); }
    void PostCurrent(Step step) override {
        mSteps.insert(mConsequences ? mSteps.begin() + (*mConsequences)++ : mSteps.end(), std::move(step));
    }

    std::deque<Step> mSteps;
    /// How many steps the running one has posted.
    std::optional<int> mConsequences;
};

}  // namespace dusk
