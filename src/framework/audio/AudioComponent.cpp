/*
 * Plays clips on the AudioSource components of its own node and adds a source when none is idle.
 * Each start sets clip, loop and volume anew, so a reused source keeps none of them from its last
 * clip.
 */
#include "framework/audio/AudioComponent.h"

#include "engine/core/FrameLoop.h"
#include "engine/core/Log.h"
#include "framework/assets/ResMgr.h"
#include "framework/audio/BGMMgr.h"

namespace dusk {

DUSK_COMPONENT(AudioComponent);

Ref<AudioSource> AudioComponent::PlayAudioClip(AudioClipPtr clip, bool isLoop, float delayTime, double startTime) {
    if (!clip) {
        Log::Error("AudioComponent.PlayAudioClip  clip is Null !");
        return nullptr;
    }
    Ref<AudioSource> source = GetNotPlayAudioSource();
    source->SetClip(std::move(clip));
    source->loop = isLoop;
    source->SetVolume(BGMMgr::SFVolumn());
    // The longer wait wins: with a delay of 2 and a startTime of 10 at game time 7, it is 3
    // seconds. A startTime already past gives a negative number, and the delay decides.
    source->PlayDelayed(std::max(delayTime, static_cast<float>(startTime - Time::Now())));
    return source;
}

void AudioComponent::PlayAudioClipAsync(const std::string& assetBundle, std::string_view audioClipName, bool,
                                        IPlayAudioClipListener*, float, double) {
    // The loaded clip is dropped here, but its package stays in ResMgr's cache.
    if (!audioClipName.empty()) ResMgr::Instance().LoadAsset<AudioClip>(assetBundle, audioClipName);
}

Ref<AudioSource> AudioComponent::GetNotPlayAudioSource() {
    for (const Ref<AudioSource>& source : GetNode()->GetComponents<AudioSource>()) {
        if (!source->IsPlaying()) return source;
    }
    return GetNode()->AddComponent<AudioSource>();
}

void AudioComponent::ReleaseAudioClip(std::string_view clipName) {
    for (const Ref<AudioSource>& source : GetNode()->GetComponents<AudioSource>()) {
        // Matches by clip name alone, whichever package the clip came from.
        if (source->Clip() && source->Clip()->name == clipName) source->SetClip(nullptr);
    }
}

}  // namespace dusk
