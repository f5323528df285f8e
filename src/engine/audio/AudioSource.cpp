/*
 * Keeps the playing state on the frame clock and treats the voice as a disposable follower of it.
 * Update advances the position, then Sound makes a voice there if none exists and feeds it.
 * Pausing, seeking and restarting drop the voice, so the next Sound starts a new one from the
 * stored position.
 */
#include "engine/audio/AudioSource.h"

#include "engine/assets/Assets.h"
#include "engine/audio/AudioOutput.h"
#include "engine/audio/Voice.h"
#include "engine/core/FrameLoop.h"
#include "engine/scene/Attributes.h"

namespace dusk {

DUSK_COMPONENT(AudioSource);

AudioSource::AudioSource() = default;
AudioSource::~AudioSource() = default;

void AudioSource::Load(Attributes& attributes) {
    attributes("clip", mClip);
    attributes("loop", loop);
    SetVolume(attributes.Or("volume", mVolume));
    playOnAwake = attributes.Or("playOnAwake", true);
}

void AudioSource::OnEnable() {
    if (playOnAwake) Play();
}

void AudioSource::OnDisable() { Stop(); }

void AudioSource::SetClip(AudioClipPtr clip) {
    // Comes before the swap: while mPlaying is set, Update reads the clip's length without a null
    // check.
    Stop();
    mClip = std::move(clip);
}

void AudioSource::SetVolume(float volume) {
    // NaN fails the comparison and so becomes 0.
    mVolume = volume > 0 ? std::min(volume, 1.f) : 0;
    if (mVoice) Sound();
}

void AudioSource::SetPosition(float seconds) {
    mPosition = mClip && seconds > 0 && seconds < mClip->length ? seconds : 0;
    mVoice.reset();
    Sound();
}

void AudioSource::PlayDelayed(float seconds) {
    mPlaying = mClip != nullptr;
    mDelay = seconds;
    mVoice.reset();
    Sound();
}

void AudioSource::Pause() {
    mPlaying = false;
    mVoice.reset();
}

void AudioSource::Stop() {
    Pause();
    mPosition = 0;
}

void AudioSource::Update() {
    if (!mPlaying) return;
    if (mDelay > 0) {
        // The overshoot is dropped: a 0.02 s delay in a 0.03 s frame starts the sound now, with
        // the position unmoved.
        mDelay -= Time::Delta();
    } else {
        mPosition += Time::Delta();
    }
    if (mPosition >= mClip->length) {
        if (!loop) {
            Stop();
            return;
        }
        // Keeps the overshoot: in a 2 s clip, 2.01 becomes 0.01.
        mPosition = std::fmod(mPosition, mClip->length);
    }
    Sound();
}

void AudioSource::Sound() {
    if (!mPlaying || mDelay > 0) return;
    const auto& output = Service<AudioOutput>();
    if (output.IsSilent()) return;
    if (!mVoice) mVoice = std::make_unique<Voice>(output, mClip, mPosition);
    mVoice->Feed(mVolume, loop);
}

}  // namespace dusk
