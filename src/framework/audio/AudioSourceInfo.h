#pragma once

#include "engine/audio/AudioSource.h"
#include "engine/core/Delegate.h"

namespace dusk {

class BGMMgr;

/// One of `BGMMgr`'s players of one-shot sounds. It returns to the pool when its clip has run out.
class AudioSourceInfo : public Component {
public:
    enum class AudioState { Idle, IsPlaying, Pause, Stop };

    void SetClip(AudioClipPtr clip);
    /// Without a clip it returns to the pool at once.
    void Play(BGMMgr& manager, float volumn);
    /// A paused player stays out of the pool.
    void Pause();
    void Stop();

    AudioState State() const { return mState; }
    AudioSource& Source() const { return *mSource; }

    void Awake() override;
    void Update() override;

    Delegate<> AfterPlaying;

private:
    Ref<BGMMgr> mBgmMgr;
    Ref<AudioSource> mSource;
    AudioState mState = AudioState::Idle;
    float mPlayTime = 0;
};

}  // namespace dusk
