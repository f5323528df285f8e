#include "player/ads/PangleAd.h"
#include "support/models/PlayerTest.h"

namespace dusk {
namespace {

using testing::ElementsAre;
using testing::Pair;

/// A network that does only what the test tells it to.
struct ManualNetwork : IAdNetwork, RewardVideoAd {
    void LoadRewardVideoAd(const AdSlot& slot, LoadListener listener) override {
        slots.push_back(slot.codeID);
        load = std::move(listener);
    }
    void Show(Listener listener) override { play = std::move(listener); }

    std::vector<std::string> slots;
    LoadListener load;
    Listener play;
};

class AdPlatformTest : public PlayerTest, public IADManagerDisplay {
protected:
    AdPlatformTest() {
        Player().LoadGameData();
        Services::Install<IAdNetwork>(mNetwork);
    }
    // The network doubles as the video, which its own listener holds.
    ~AdPlatformTest() override {
        mNetwork->load = {};
        mNetwork->play = {};
    }
    void DisplayComplete(const IADPlatformInterface&, const ADInfo& ad, DisplayState state) override {
        mReports.emplace_back(state, ad.showTimeSeconds);
    }
    void LoadComplete(const IADPlatformInterface&, const ADInfo&, LoadState) override {}

    std::shared_ptr<ManualNetwork> mNetwork = std::make_shared<ManualNetwork>();
    PangleAd mAds{*this, {{{1, "old", "hourglass"}, {1, "new", "hourglass"}}}};
    std::vector<std::pair<DisplayState, int>> mReports;
};

TEST_F(AdPlatformTest, OneLoadServesAllAskersAndAFailedOneIsTriedAgain) {
    EXPECT_EQ(mAds.LoadRewardAd(ADType::Revive), nullptr);
    mAds.LoadRewardAd(ADType::Hourglass);
    mAds.LoadRewardAd(ADType::Hourglass);
    EXPECT_THAT(mNetwork->slots, ElementsAre("new"));

    mNetwork->load.onError(1, "no fill");
    mAds.LoadRewardAd(ADType::Hourglass);
    EXPECT_FALSE(mAds.IsAdCached(ADType::Hourglass));
    mNetwork->load.onLoaded(mNetwork);
    mAds.LoadRewardAd(ADType::Hourglass);
    EXPECT_TRUE(mAds.IsAdCached(ADType::Hourglass));
    EXPECT_THAT(mNetwork->slots, ElementsAre("new", "new"));
}

TEST_F(AdPlatformTest, AVideoReportsItsViewingTimeAndIsThenSpent) {
    StepSeconds(10);
    EXPECT_EQ(mAds.LoadRewardAd(ADType::Hourglass)->uniqueID, 1);
    mNetwork->load.onLoaded(mNetwork);
    mAds.ShowReward(ADType::Hourglass);
    StepSeconds(2.5f);
    mNetwork->play.onBarClick();
    StepSeconds(2);
    mNetwork->play.onComplete();
    mNetwork->play.onClose();

    EXPECT_THAT(mReports, ElementsAre(Pair(DisplayState::Click, 2), Pair(DisplayState::Complete, 4),
                                      Pair(DisplayState::Close, 4)));
    EXPECT_FALSE(mAds.IsAdCached(ADType::Hourglass));
    EXPECT_EQ(mAds.LoadRewardAd(ADType::Hourglass)->uniqueID, 2);
}

}  // namespace
}  // namespace dusk
