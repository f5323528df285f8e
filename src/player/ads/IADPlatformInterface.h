#pragma once

#include "player/state/AdLimit.h"

#include <string>

namespace dusk {

enum class LoadState { Error = 0, Sucess = 1 };
enum class DisplayState { Show = 0, Close = 1, Complete = 2, Error = 3, Click = 4 };

/// One request for a video.
struct ADInfo {
    std::string ID;  ///< The network's code id of the ad slot.
    ADType type{};
    int uniqueID = 0;
    int showTimeSeconds = 0;  ///< How long it has played.
};

/// One source of rewarded videos.
class IADPlatformInterface {
public:
    virtual ~IADPlatformInterface() = default;

    virtual int platformID() const = 0;
    /// Starts a load unless one is under way or done. Null when the type is not configured.
    virtual const ADInfo* LoadRewardAd(ADType type) = 0;
    virtual void ShowReward(ADType type) = 0;
    virtual bool IsAdCached(ADType type) const = 0;
};

/// Hears what becomes of a platform's videos.
class IADManagerDisplay {
public:
    virtual ~IADManagerDisplay() = default;

    virtual void DisplayComplete(const IADPlatformInterface& platform, const ADInfo& ad, DisplayState state) = 0;
    virtual void LoadComplete(const IADPlatformInterface& platform, const ADInfo& ad, LoadState state) = 0;
};

}  // namespace dusk
