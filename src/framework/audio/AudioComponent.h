#pragma once

#include "engine/audio/AudioSource.h"

namespace dusk {

/// Plays clips on audio sources of its own node, apart from `BGMMgr`.
class AudioComponent : public Component {
public:
    struct IPlayAudioClipListener {
        virtual ~IPlayAudioClipListener() = default;
        virtual void OnPlay() = 0;
    };

    /// Starts after `delayTime` seconds, and no earlier than the game time `startTime`.
    /// Gives the source it took; empty, with an error in the log, without a clip.
    virtual Ref<AudioSource> PlayAudioClip(AudioClipPtr clip, bool isLoop = false, float delayTime = 0,
                                           double startTime = 0);
    /// Only brings the clip into the cache: nothing plays, and the listener is not told.
    void PlayAudioClipAsync(const std::string& assetBundle, std::string_view audioClipName, bool isLoop = false,
                            IPlayAudioClipListener* listener = nullptr, float delayTime = 0, double startTime = 0);
    /// An idle source of the node, or a new one.
    Ref<AudioSource> GetNotPlayAudioSource();
    /// Stops and empties every source that holds the clip.
    void ReleaseAudioClip(std::string_view clipName);
};

}  // namespace dusk
