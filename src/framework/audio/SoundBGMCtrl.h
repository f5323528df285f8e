#pragma once

#include "engine/audio/AudioSource.h"
#include "engine/core/Delegate.h"

namespace dusk {

/// One of the two music voices that `BGMMgr` cross-fades.
class SoundBGMCtrl : public Object {
public:
    enum class BGMSourceStatus { FadeIn, FadeOut, Silent, Play };

    SoundBGMCtrl(Ref<AudioSource> source, float duckFactor);

    /// With `isResume` it starts from where this voice last began to fade out.
    void InitFadeIn(AudioClipPtr clip, bool loop, bool isResume, float volumn);
    /// Fades the clip that it last had back in, from where it left off.
    void Resume();
    void InitFadeOut();
    /// One step of the fade.
    void Tick();

    void VolumnFadeDown() { DuckTo(mDuckFactor); }
    void VolumnFadeUp() { DuckTo(1); }

    BGMSourceStatus Status() const { return mStatus; }
    /// Playing, or on its way there.
    bool IsRising() const { return mStatus == BGMSourceStatus::FadeIn || mStatus == BGMSourceStatus::Play; }
    const AudioSource& Source() const { return *mSource; }
    /// The factor of the row that it plays.
    float RowVolumn() const { return mSetVolumn; }

    /// Called once, when a fade-out ends.
    Delegate<> onFadeOutFinished;

private:
    float FullVolume() const;
    void DuckTo(float share);

    Ref<AudioSource> mSource;
    BGMSourceStatus mStatus = BGMSourceStatus::Silent;
    float mDuckFactor;
    float mSetVolumn = 1;
    float mRunTime = 0;
};

}  // namespace dusk
