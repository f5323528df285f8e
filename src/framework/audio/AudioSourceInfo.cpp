/*
 * Plays one clip for BGMMgr, counts its time and hands itself back at the end. Play remembers the
 * manager, and Stop, whether called from outside, by Update or for a missing clip, returns the
 * player to it.
 */
#include "framework/audio/AudioSourceInfo.h"

#include "engine/core/FrameLoop.h"
#include "engine/scene/Node.h"
#include "framework/audio/BGMMgr.h"

namespace dusk {

void AudioSourceInfo::Awake() {
    mSource = GetNode()->AddComponent<AudioSource>();
    mSource->SetVolume(BGMMgr::BGMVolumn());
}

void AudioSourceInfo::SetClip(AudioClipPtr clip) {
    mSource->SetClip(std::move(clip));
    mPlayTime = 0;
}

void AudioSourceInfo::Play(BGMMgr& manager, float volumn) {
    mBgmMgr = &manager;
    mState = AudioState::IsPlaying;
    mSource->SetVolume(BGMMgr::SFVolumn() * volumn);
    mSource->Play();
    // Needs mBgmMgr to be set already, or Stop would have no manager to return to.
    if (!mSource->Clip()) Stop();
}

void AudioSourceInfo::Pause() {
    if (!mSource->IsPlaying()) return;
    mState = AudioState::Pause;
    mSource->Pause();
}

void AudioSourceInfo::Stop() {
    mState = AudioState::Stop;
    mSource->Stop();
    // Listeners run while the clip is still set.
    AfterPlaying();
    SetClip(nullptr);
    // Emptying mBgmMgr first keeps a second Stop from recycling the player twice.
    if (const Ref<BGMMgr> manager = std::exchange(mBgmMgr, {})) manager->RecycleSoundUI(this);
}

void AudioSourceInfo::Update() {
    // A paused player does not count time, so it resumes its count where it stopped.
    if (mState != AudioState::IsPlaying || !mSource->Clip()) return;
    mPlayTime += Time::Delta();
    if (mPlayTime >= mSource->Clip()->length) Stop();
}

}  // namespace dusk
