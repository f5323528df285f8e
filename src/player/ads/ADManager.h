#pragma once

#include "framework/core/MonoSingleton.h"
#include "player/ads/IADPlatformInterface.h"

#include <memory>

namespace dusk {

/// Rewarded videos. A window asks for a load, shows the video on `MSG_ADS_PREPARED`, and pays on `MSG_ADS_COMPLETE`.
/// That message names no type and comes several times for one video, so pay only for a video asked for, and only once.
class ADManager : public MonoSingleton<ADManager>, public IADManagerDisplay {
public:
    /// `MSG_ADS_PREPARED` follows, unless the load fails or the video is loaded already.
    void LoadAd(ADType type);
    void ShowRewardAd(ADType type) { mPlatform->ShowReward(type); }
    bool IsAdCached(ADType type) const { return mPlatform->IsAdCached(type); }
    /// Shows a video that is loaded already, and else asks for one.
    void ShowOrLoadAd(ADType type);

    void DisplayComplete(const IADPlatformInterface& platform, const ADInfo& ad, DisplayState state) override;
    void LoadComplete(const IADPlatformInterface& platform, const ADInfo& ad, LoadState state) override;

private:
    void Init() override;

    std::unique_ptr<IADPlatformInterface> mPlatform;
};

}  // namespace dusk
