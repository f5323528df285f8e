#pragma once

#include "engine/core/Delegate.h"
#include "framework/core/MonoSingleton.h"
#include "framework/windows/Transitions.h"

#include <deque>

namespace dusk {

class Material;
class RawImage;

/// Owns the cover that lies over every window, and plays screen transitions one at a time, in the order asked for.
class TransitionPlayer : public MonoSingleton<TransitionPlayer> {
public:
    /// The nominal seconds that pass in each frame of a transition, however long the frame really takes.
    static constexpr float kDeltaTime = 0.03f;

    void PlayTransition(std::unique_ptr<ITransitionDelegate> transition);
    /// `Play<FadeTransition>(ChangeScene())`
    template <class Transition>
    void Play(Routine routine) {
        PlayTransition(std::make_unique<Transition>(std::move(routine)));
    }
    bool IsPlaying() const { return !mTransitions.empty(); }

    Event<> onTransitionComplete;

    // For the transition that is playing.

    Material& CoverMaterial() const;
    void SetCoverPicture(TexturePtr picture);
    /// Takes the shader's progress from 0 to 1, or back, slowly at first.
    Routine tickProgressPropertyInMaterial(float duration, bool reverse = false);

private:
    void Init() override;
    Routine PlayAll();

    Ref<RawImage> mTransImg;
    /// The one that is playing, then those that wait.
    std::deque<std::unique_ptr<ITransitionDelegate>> mTransitions;
    RoutineHandle mPlayer;
};

}  // namespace dusk
