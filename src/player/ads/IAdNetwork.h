#pragma once

#include "engine/core/Delegate.h"

#include <memory>
#include <string>

namespace dusk {

/// What a video is requested for.
struct AdSlot {
    std::string codeID;
    std::string rewardName;
    std::string userID;
    std::string mediaExtra = "media_extra";
    int rewardAmount = 1;
    int imageWidth = 1920;
    int imageHeight = 1080;
    bool supportDeepLink = true;
    bool horizontal = true;
};

/// A loaded video. It plays once, and is released with its last owner.
class RewardVideoAd {
public:
    struct Listener {
        Delegate<> onShow;
        Delegate<> onBarClick;
        Delegate<> onClose;
        Delegate<> onComplete;
        Delegate<> onError;
        Delegate<bool, int, std::string> onRewardVerify;  ///< Verified, amount, reward name.
    };

    virtual ~RewardVideoAd() = default;
    virtual void Show(Listener listener) = 0;
};

/// The seam to an ad network; `app` installs one. All callbacks come on the frame loop, never inside the request.
class IAdNetwork {
public:
    struct LoadListener {
        Delegate<int, std::string> onError;  ///< Code and message.
        Delegate<std::shared_ptr<RewardVideoAd>> onLoaded;
        Delegate<> onCached;
    };

    virtual ~IAdNetwork() = default;
    virtual void LoadRewardVideoAd(const AdSlot& slot, LoadListener listener) = 0;
};

}  // namespace dusk
