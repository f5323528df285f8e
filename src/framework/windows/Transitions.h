#pragma once

#include "engine/render/Texture.h"
#include "engine/routine/Routine.h"

namespace dusk {

class TransitionPlayer;

/// One way of hiding a change of screen.
class ITransitionDelegate {
public:
    virtual ~ITransitionDelegate() = default;

    /// The cover's picture; null for a capture of the screen.
    virtual TexturePtr TextureForTransition() const { return nullptr; }
    /// The cover's shader; empty for the fade.
    virtual std::string_view ShaderForTransition() const { return {}; }
    /// Runs while the cover is up: does the hidden work and animates the cover.
    virtual Routine onScreenObscured(TransitionPlayer* player) = 0;
};

/// A transition around one routine, which may be empty.
class RoutineTransition : public ITransitionDelegate {
public:
    explicit RoutineTransition(Routine routine = {}) : mTransitionIter(std::move(routine)) {}

    /// In the player's nominal seconds.
    float duration = 0.5f;

protected:
    Routine mTransitionIter;
};

/// Freezes the picture, does the work behind it and fades the picture away.
class FadeTransition : public RoutineTransition {
public:
    using RoutineTransition::RoutineTransition;
    Routine onScreenObscured(TransitionPlayer* player) override;
};

/// Lowers a dark curtain, does the work behind it and fades in from black.
class LowerCurtainTransition : public RoutineTransition {
public:
    using RoutineTransition::RoutineTransition;
    std::string_view ShaderForTransition() const override;
    Routine onScreenObscured(TransitionPlayer* player) override;
};

/// Shows nothing, and only swallows touches during the work.
class TransparentTransition : public RoutineTransition {
public:
    using RoutineTransition::RoutineTransition;
    TexturePtr TextureForTransition() const override;
    Routine onScreenObscured(TransitionPlayer* player) override;
};

}  // namespace dusk
