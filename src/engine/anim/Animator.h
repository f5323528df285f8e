#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/anim/ClipPlayer.h"
#include "engine/core/Delegate.h"

namespace dusk {

/// A state machine whose states are clips, driven by named parameters. It starts afresh each time it is switched on,
/// and holds its pose while it is disabled. See docs/animation.md.
class Animator : public ClipPlayer {
public:
    void Load(Attributes& attributes) override;
    void OnEnable() override;
    void Animate() override;

    /// Counts in the next frame that it runs, and is forgotten if no transition wants it then.
    void SetTrigger(std::string name) { mTriggers.push_back(std::move(name)); }
    void SetBool(std::string name, bool value) { SetInteger(std::move(name), value); }
    void SetInteger(std::string name, int value) { mParameters[std::move(name)] = value; }
    bool GetBool(std::string_view name) const { return GetInteger(name) != 0; }
    int GetInteger(std::string_view name) const;

    /// Plays a state from its start, without a blend.
    void Play(std::string_view state);
    /// Empty for none. While a blend runs, this is still the state being left.
    std::string CurrentState() const { return NameOf(mCurrent); }

    /// With the state's name. A blend enters the new state as it starts and leaves the old one as it ends.
    Event<std::string> onStateEnter, onStateExit;

private:
    /// "name", "!name" or "name=2".
    struct Condition {
        std::string parameter;
        int value = 0;
        bool equal = false;
    };

    struct Transition {
        /// Empty for any state.
        std::vector<std::string> from;
        std::string to;
        /// With no condition, it is taken when the state ends.
        std::vector<Condition> conditions;
        float blend = 0;
    };

    static std::vector<Condition> ReadConditions(Attributes& element);
    /// With a trigger, only a transition that names it will do.
    const Transition* FindTransition(std::string_view trigger) const;
    void Enter(int state, float blend);
    void FinishBlend();
    std::string NameOf(int state) const { return state == kNoClip ? "" : ClipAt(state).name; }

    std::vector<Transition> mTransitions;
    std::map<std::string, int, std::less<>> mParameters;
    std::vector<std::string> mTriggers;
    int mStart = kNoClip;
    int mCurrent = kNoClip;
    bool mLeaving = false;
};

}  // namespace dusk
