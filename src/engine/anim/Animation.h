#pragma once

#include "engine/anim/ClipPlayer.h"
#include "engine/core/Delegate.h"

namespace dusk {

/// Plays the one clip that its element is, from the start each time it is switched on.
/// Attributes: a clip's, and `autoplay`. Without autoplay it shows its first frame and waits for Play.
class Animation : public ClipPlayer {
public:
    void Load(Attributes& attributes) override;
    void OnEnable() override;
    void Animate() override;

    /// Goes on from where it is, or starts again once it has finished.
    void Play();
    /// Holds the pose.
    void Stop() { mPlaying = false; }
    /// Shows that moment at once. The calls before it are skipped.
    void Seek(float seconds);
    void Rewind() { Seek(0); }

    bool IsPlaying() const { return mPlaying; }
    float Position() const { return Elapsed(); }
    float Length() const { return Playing() == kNoClip ? 0 : ClipAt(Playing()).length; }

    Event<> onFinished;

protected:
    bool mAutoplay = true;

private:
    bool mPlaying = false;
    bool mFinished = false;
};

/// The cut-scene sequencer: an Animation that waits for Play.
class Director : public Animation {
public:
    Director() { mAutoplay = false; }
};

}  // namespace dusk
