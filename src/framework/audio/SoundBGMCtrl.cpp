/*
 * Steps one music voice through its fades: InitFadeIn and InitFadeOut set a fade up, and Tick then
 * moves the volume by a fixed step per call until it arrives. Ducking instead runs as a tween of
 * its own, so a new fade kills it first. A finished fade-out stops the source and fires the
 * callback.
 */
#include "framework/audio/SoundBGMCtrl.h"

#include "engine/tween/Tween.h"
#include "framework/audio/BGMMgr.h"

namespace dusk {
namespace {

constexpr float kFadeStep = 0.05f;
constexpr float kVolumeTolerance = 0.001f;
constexpr float kDuckSeconds = 1;

}  // namespace

SoundBGMCtrl::SoundBGMCtrl(Ref<AudioSource> source, float duckFactor)
    : mSource(std::move(source)), mDuckFactor(duckFactor) {
    mSource->loop = true;
    mSource->SetVolume(0);
}

// A remembered position of 130 seconds in a 60-second clip starts at 10.
void SoundBGMCtrl::InitFadeIn(AudioClipPtr clip, bool loop, bool isResume, float volumn) {
    KillTweens(this);
    // The remembered position may come from a longer clip.
    const float start = isResume && clip && clip->length > 0 ? std::fmod(mRunTime, clip->length) : 0;
    mSetVolumn = volumn;
    mStatus = BGMSourceStatus::FadeIn;
    mSource->SetClip(std::move(clip));
    mSource->loop = loop;
    mSource->SetVolume(volumn * mSource->Volume());
    mSource->SetPosition(start);
    mSource->Play();
}

void SoundBGMCtrl::Resume() { InitFadeIn(mSource->Clip(), mSource->loop, true, mSetVolumn); }

void SoundBGMCtrl::InitFadeOut() {
    KillTweens(this);
    mStatus = BGMSourceStatus::FadeOut;
    // Taken before Tick stops the source, so a resume replays what was heard fading.
    mRunTime = mSource->Position();
}

void SoundBGMCtrl::Tick() {
    if (mStatus == BGMSourceStatus::FadeIn) {
        const float volume = mSource->Volume() + kFadeStep;
        // From 0 to a full volume of 0.5 takes ten steps; the tolerance absorbs float rounding,
        // and a target below the current volume is taken at once.
        const bool arrived = volume > FullVolume() - kVolumeTolerance;
        mSource->SetVolume(arrived ? FullVolume() : volume);
        if (arrived) mStatus = BGMSourceStatus::Play;
    } else if (mStatus == BGMSourceStatus::FadeOut) {
        mSource->SetVolume(mSource->Volume() - kFadeStep);
        if (mSource->Volume() >= kVolumeTolerance) return;
        mSource->SetVolume(0);
        mSource->Stop();
        mStatus = BGMSourceStatus::Silent;
        // Cleared before the call, so the callback may set a new one.
        std::exchange(onFadeOutFinished, {})();
    }
}

float SoundBGMCtrl::FullVolume() const { return BGMMgr::BGMVolumn() * mSetVolumn; }

void SoundBGMCtrl::DuckTo(float share) {
    // Music that is being switched off must not swell again.
    if (!IsRising()) return;
    KillTweens(this);
    TweenTo(
        this, [this] { return mSource->Volume(); }, [this](float volume) { mSource->SetVolume(volume); },
        FullVolume() * share, kDuckSeconds);
}

}  // namespace dusk
