/*
 * Plays music on two voices that fade into each other, and short sounds on a pool of
 * AudioSourceInfo players. A request for music stores the track's name and loop flag, picks a
 * voice, fades it in and fades the other out. FixedUpdate drives the fades by ticking both voices.
 * StopBGM remembers a voice for ResumeBGM, so the two belong together.
 */
#include "framework/audio/BGMMgr.h"

#include "engine/core/FrameLoop.h"
#include "engine/core/Log.h"
#include "framework/assets/ResMgr.h"

namespace dusk {
namespace {

constexpr int kInitialPlayers = 4;
constexpr float kFadeTickSeconds = 0.1f;

bool MayPlay(const std::string& clipName) { return !clipName.empty() && Service<SoundHooks>().whetherSound(); }

}  // namespace

void BGMMgr::Init() {
    const float duckFactor = Service<SoundHooks>().duckFactor();
    for (auto& voice : mSourceCtrls) {
        voice = std::make_unique<SoundBGMCtrl>(GetNode()->AddComponent<AudioSource>(), duckFactor);
    }
    for (int i = 0; i < kInitialPlayers; ++i) RecycleSoundUI(GetNode()->AddComponent<AudioSourceInfo>());
}

void BGMMgr::FixedUpdate() {
    mUpdateGapAccum += Time::Delta();
    // Ticks come a little over 0.1 seconds apart at the least: with steps of 0.04 the third one,
    // at 0.12, ticks. The surplus is dropped, not carried over.
    if (mUpdateGapAccum <= kFadeTickSeconds) return;
    mUpdateGapAccum = 0;
    for (const auto& voice : mSourceCtrls) voice->Tick();
}

void BGMMgr::ImmediatelyPlayBGM(std::string bgmName, BGMType type, bool loop, bool isResume, float volumn) {
    // A refused request changes nothing, so the current music plays on.
    if (!MayPlay(bgmName)) return;
    mBgmName = std::move(bgmName);
    mIsLoop = loop;
    PlayBGM(type, isResume, volumn);
}

int BGMMgr::FetchASoundSourceIndex() const {
    const auto isFree = [this](int index) {
        using enum SoundBGMCtrl::BGMSourceStatus;
        return MusicVoice(index).Status() == FadeIn || MusicVoice(index).Status() == Silent;
    };
    // Voice 1 is taken just when it is free and voice 0 is not. If both are busy, voice 0 is taken
    // over.
    return !isFree(0) && isFree(1) ? 1 : 0;
}

void BGMMgr::StartOn(int index, BGMType type, bool isResume, float volumn) {
    mBgmType = type;
    // Reads mBgmName and mIsLoop, which must be set before; DelayPlayBGM reuses those of the last
    // accepted request.
    mSourceCtrls[index]->InitFadeIn(ResMgr::Instance().LoadAudioClip(mBgmName), mIsLoop, isResume, volumn);
}

void BGMMgr::PlayBGM(BGMType type, bool isResume, float volumn) {
    const int index = FetchASoundSourceIndex();
    StartOn(index, type, isResume, volumn);
    mCurActiveSoundSource = mSourceCtrls[index].get();
    // A voice that is not rising is left as it is, so a fade-out under way is not started again.
    if (SoundBGMCtrl& other = *mSourceCtrls[1 - index]; other.IsRising()) other.InitFadeOut();
}

void BGMMgr::DelayPlayBGM(BGMType type) {
    const int index = FetchASoundSourceIndex();
    StartOn(index, type, false, MusicVoice(index).RowVolumn());
    mSourceCtrls[1 - index]->InitFadeOut();
}

void BGMMgr::StopBGM(Delegate<> onFadeOutFinished) {
    Ref<SoundBGMCtrl> playing, loaded;
    for (const auto& voice : mSourceCtrls) {
        // Has to be asked before InitFadeOut changes the voice's state.
        if (voice->IsRising()) playing = voice.get();
        if (voice->Source().Clip()) loaded = voice.get();
        // Both voices get the callback. An empty one leaves an earlier callback in place.
        if (onFadeOutFinished) voice->onFadeOutFinished = onFadeOutFinished;
        voice->InitFadeOut();
    }
    // A rising voice is preferred to one that merely holds a clip. With neither, the handle is
    // empty and ResumeBGM returns false.
    mLastActiveSoundSource = playing ? playing : loaded;
}

bool BGMMgr::ResumeBGM() {
    if (!mLastActiveSoundSource) {
        Log::Warn("BGMMgr.ResumeBGM: there is no last active sound src");
        return false;
    }
    mLastActiveSoundSource->Resume();
    return true;
}

void BGMMgr::VolumnFadeDown() {
    // Empty until PlayBGM has chosen a voice, and then there is nothing to duck.
    if (mCurActiveSoundSource) mCurActiveSoundSource->VolumnFadeDown();
}

void BGMMgr::VolumnFadeUp() {
    if (mCurActiveSoundSource) mCurActiveSoundSource->VolumnFadeUp();
}

void BGMMgr::PlayUISound(const MusicInfo& musicInfo) {
    if (!MayPlay(musicInfo.musicName)) return;
    const Ref<AudioSourceInfo> player = GetAudioSourceInfo();
    // The clip must be set before Play, which sends a player without one straight back to the
    // pool.
    player->SetClip(ResMgr::Instance().LoadAudioClip(musicInfo.musicName));
    player->Play(*this, musicInfo.volumn);
}

Ref<AudioSourceInfo> BGMMgr::GetAudioSourceInfo() {
    // An empty queue adds a player, so overlapping sounds do not cut each other off.
    if (mSoundQueue.empty()) return GetNode()->AddComponent<AudioSourceInfo>();
    Ref<AudioSourceInfo> player = std::move(mSoundQueue.front());
    mSoundQueue.pop_front();
    return player;
}

}  // namespace dusk
