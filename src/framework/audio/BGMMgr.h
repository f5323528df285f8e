#pragma once

#include "framework/audio/AudioSourceInfo.h"
#include "framework/audio/SoundBGMCtrl.h"
#include "framework/audio/SoundHooks.h"
#include "framework/core/MonoSingleton.h"

#include <deque>

namespace dusk {

/// Plays all that the game hears: music on two voices that cross-fade, and one-shot sounds on a pool of players.
/// Start both through `SoundManager`; come here to stop, resume or duck the music.
class BGMMgr : public MonoSingleton<BGMMgr> {
public:
    static constexpr int FIGHT_BGM_DURATION = 5;

    static float BGMVolumn() { return Service<SoundHooks>().bgmVolume(); }
    static float SFVolumn() { return Service<SoundHooks>().sfVolume(); }

    /// Cross-fades to a piece, unless sound is off.
    void ImmediatelyPlayBGM(std::string bgmName, BGMType type, bool loop, bool isResume, float volumn);
    /// Cross-fades to the piece last asked for.
    void PlayBGM(BGMType type, bool isResume, float volumn);
    /// The same from its beginning, at the volume factor that the voice last had.
    void DelayPlayBGM(BGMType type);
    /// Fades both voices out, each calling back when it is silent, and remembers the one to resume.
    void StopBGM(Delegate<> onFadeOutFinished = {});
    /// False when there is nothing to resume. It plays even with sound off.
    bool ResumeBGM();
    /// Ducks the music under a full-screen window.
    void VolumnFadeDown();
    void VolumnFadeUp();

    /// Plays once, unless sound is off.
    void PlayUISound(const MusicInfo& musicInfo);
    /// An idle player, or a new one.
    Ref<AudioSourceInfo> GetAudioSourceInfo();
    void RecycleSoundUI(Ref<AudioSourceInfo> player) { mSoundQueue.push_back(std::move(player)); }

    /// The voice that the next piece will take.
    int FetchASoundSourceIndex() const;
    const SoundBGMCtrl& MusicVoice(int index) const { return *mSourceCtrls.at(index); }
    BGMType CurrentType() const { return mBgmType; }

    void AddLoadedBGCount() { ++mLoadedBgCount; }
    bool IsHasLoadAllBgmAsset() const { return mLoadedBgCount >= TotalBGMCount; }
    int TotalBGMCount = 0;

private:
    void Init() override;
    void FixedUpdate() override;
    void StartOn(int index, BGMType type, bool isResume, float volumn);

    std::array<std::unique_ptr<SoundBGMCtrl>, 2> mSourceCtrls;
    Ref<SoundBGMCtrl> mCurActiveSoundSource;
    Ref<SoundBGMCtrl> mLastActiveSoundSource;
    BGMType mBgmType = BGMType::None;
    std::string mBgmName;
    bool mIsLoop = true;
    float mUpdateGapAccum = 0;
    int mLoadedBgCount = 0;
    std::deque<Ref<AudioSourceInfo>> mSoundQueue;
};

}  // namespace dusk
