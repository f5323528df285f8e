#pragma once

namespace dusk {

/// What makes a fighter act.
class InputIterface {
public:
    virtual ~InputIterface() = default;
    virtual void StartRound() {}
    /// On entering the fighter's action, in each frame of it, and on leaving it.
    virtual void BeforeAction() {}
    virtual void Update() {}
    virtual void AfterAction() {}
};

/// The hero acts by card drags and the end-turn button, so its input does nothing.
class DefaultInput : public InputIterface {};

}  // namespace dusk
