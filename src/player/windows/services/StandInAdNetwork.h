#pragma once

#include "player/ads/IAdNetwork.h"

namespace dusk {

/// Takes the place of an ad network. Every load succeeds, and every video is a plain card that counts down.
class StandInAdNetwork : public IAdNetwork, public Object {
public:
    void LoadRewardVideoAd(const AdSlot& slot, LoadListener listener) override;
};

}  // namespace dusk
