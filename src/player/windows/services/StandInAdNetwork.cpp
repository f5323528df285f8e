/*
 * Answers a load with a StandInVideo, whose Show starts PlayCard: a card counts down from 5, then
 * reports completion, the reward and the close, in that order.
 */
#include "player/windows/services/StandInAdNetwork.h"

#include "engine/text/Text.h"
#include "engine/ui/Slider.h"
#include "framework/assets/ResMgr.h"
#include "framework/windows/NodeUtil.h"

namespace dusk {
namespace {

constexpr int kVideoSeconds = 5;

// Both parameters are taken by value, so the routine owns them while it is suspended and does not
// depend on the video object.
Routine PlayCard(AdSlot slot, RewardVideoAd::Listener listener) {
    const Ref<Node> card = ResMgr::Instance().InstantiateUI("StandInVideo");
    card->KeepAcrossScenes();
    LocalizeTexts(card);
    const Ref<Text> countDown = card->Find("TxtSeconds")->GetComponent<Text>();
    card->Find("Progress")->GetComponent<Slider>()->ValueTo(0, kVideoSeconds).SetEase(Ease::Linear);

    listener.onShow();
    for (int left = kVideoSeconds; left > 0; --left) {
        countDown->SetText(std::to_string(left));
        co_await Seconds(1);
    }
    listener.onComplete();
    listener.onRewardVerify(true, slot.rewardAmount, slot.rewardName);
    listener.onClose();

    // The card stays until the reports have been heard, so that no tap can slip in before the reward.
    co_await Seconds(0.1f);
    card->Destroy();
}

class StandInVideo : public RewardVideoAd {
public:
    explicit StandInVideo(AdSlot slot) : mSlot(std::move(slot)) {}

    void Show(Listener listener) override {
        // A video plays once; a second Show does nothing, and its listener hears nothing.
        if (!std::exchange(mShown, true)) StartRoutine(PlayCard(mSlot, std::move(listener)));
    }

private:
    AdSlot mSlot;
    bool mShown = false;
};

}  // namespace

void StandInAdNetwork::LoadRewardVideoAd(const AdSlot& slot, LoadListener listener) {
    // The slot comes in by reference, so the lambda copies it for use after this call has
    // returned.
    After(this, 0, [slot, listener] {
        listener.onLoaded(std::make_shared<StandInVideo>(slot));
        listener.onCached();
    });
}

}  // namespace dusk
