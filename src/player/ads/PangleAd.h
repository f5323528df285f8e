#pragma once

#include "player/ads/IADPlatformInterface.h"
#include "player/ads/IAdNetwork.h"

#include <map>
#include <memory>
#include <vector>

namespace dusk {

/// The ad slot that serves one type of video.
struct ADConfig {
    int type = 0;  ///< An `ADType`.
    std::string id;
    std::string name;  ///< The reward's name, as the network knows it.
};
BOOST_DESCRIBE_STRUCT(ADConfig, (), (type, id, name))

struct ADPlatformConfig {
    std::vector<ADConfig> configs;
};
BOOST_DESCRIBE_STRUCT(ADPlatformConfig, (), (configs))

/// The platform in use: it keeps one load for each ad slot and drives the installed `IAdNetwork`.
class PangleAd : public IADPlatformInterface, public Object {
public:
    PangleAd(IADManagerDisplay& receiver, ADPlatformConfig config) : mReceiver(receiver), mConfig(std::move(config)) {}

    int platformID() const override { return 1001; }
    const ADInfo* LoadRewardAd(ADType type) override;
    void ShowReward(ADType type) override;
    bool IsAdCached(ADType type) const override { return LoadedEntry(type) != nullptr; }

private:
    struct ADClosure {
        ADInfo info;
        bool loading = false;
        std::shared_ptr<RewardVideoAd> rewardAd;  ///< Set once loaded.
        double showStartTime = 0;
    };
    using Entry = std::shared_ptr<ADClosure>;

    const ADConfig* GetRewardConfigByType(ADType type) const;
    Entry LoadedEntry(ADType type) const;
    void StartLoad(const Entry& entry, const ADConfig& row);
    void Report(DisplayState state);
    void LogInfo(std::string_view message) const;
    void LogError(std::string_view message) const;

    IADManagerDisplay& mReceiver;
    ADPlatformConfig mConfig;
    std::map<std::string, Entry> mRewardAds;  ///< By code id.
    Entry mCurrentAD;                         ///< The one last shown, which still reports after it has left the table.
};

}  // namespace dusk
