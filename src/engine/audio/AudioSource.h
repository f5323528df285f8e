#pragma once

#include "engine/audio/AudioClip.h"
#include "engine/scene/Component.h"

namespace dusk {

class Voice;

/// Plays one clip at a time. Its position follows the frame clock, so it behaves the same with no sound device.
/// In a template: `<AudioSource clip="Name" volume="1" loop="false" playOnAwake="true"/>`.
class AudioSource : public Component {
public:
    AudioSource();
    ~AudioSource() override;

    const AudioClipPtr& Clip() const { return mClip; }
    /// Stops what is playing.
    void SetClip(AudioClipPtr clip);
    float Volume() const { return mVolume; }
    /// Kept within 0 to 1.
    void SetVolume(float volume);

    /// Seconds into the clip.
    float Position() const { return mPosition; }
    /// Seeks, or chooses where the next `Play` starts. A position outside the clip is its beginning.
    void SetPosition(float seconds);

    /// Plays from `Position`, which is 0 after a stop or the clip's end. Does nothing without a clip.
    void Play() { PlayDelayed(0); }
    void PlayDelayed(float seconds);
    /// Keeps the position.
    void Pause();
    void Stop();
    /// Also true while a delayed start is waiting.
    bool IsPlaying() const { return mPlaying; }

    bool loop = false;
    /// Plays whenever it is enabled. On by default in templates only.
    bool playOnAwake = false;

    void Load(Attributes& attributes) override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    void Sound();

    AudioClipPtr mClip;
    std::unique_ptr<Voice> mVoice;
    float mVolume = 1;
    float mPosition = 0;
    float mDelay = 0;
    bool mPlaying = false;
};

}  // namespace dusk
