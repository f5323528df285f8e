#pragma once

#include <map>
#include <memory>
#include <vector>

#include "engine/core/Log.h"

namespace dusk {

/// One state of a StateMachine. `Transition` and `StateId` are enums.
template <class Transition, class StateId>
class MachineState {
public:
    using TransitionType = Transition;

    explicit MachineState(StateId id) : mId(id) {}
    virtual ~MachineState() = default;

    StateId ID() const { return mId; }
    void AddTransition(Transition transition, StateId to) { mExits.emplace(transition, to); }
    /// Where the transition leads, or null.
    const StateId* Exit(Transition transition) const {
        const auto found = mExits.find(transition);
        return found == mExits.end() ? nullptr : &found->second;
    }

    virtual void DoBeforeEntering() {}
    virtual void DoBeforeLeaving() {}

private:
    StateId mId;
    std::map<Transition, StateId> mExits;
};

/// Owns states derived from MachineState. The first one added is current, and gets no entry hook.
template <class State>
class StateMachine {
public:
    State& AddState(std::unique_ptr<State> state) {
        if (!mCurrent) mCurrent = state.get();
        return *mStates.emplace_back(std::move(state));
    }

    State* CurrentState() const { return mCurrent; }

    /// Changes state at once. A transition that the current state lacks is logged and ignored.
    void PerformTransition(typename State::TransitionType transition) {
        if (const auto* to = mCurrent ? mCurrent->Exit(transition) : nullptr) {
            for (const auto& state : mStates) {
                if (state->ID() != *to) continue;
                mCurrent->DoBeforeLeaving();
                mCurrent = state.get();
                mCurrent->DoBeforeEntering();
                return;
            }
        }
        Log::Error("StateMachine: the current state has no transition {}", static_cast<int>(transition));
    }

private:
    std::vector<std::unique_ptr<State>> mStates;
    State* mCurrent = nullptr;
};

}  // namespace dusk
