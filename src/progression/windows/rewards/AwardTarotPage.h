#pragma once

#include "progression/windows/rewards/CardRewardPage.h"

namespace dusk {

/// Offers tarots in a run. Only those of the collection can be picked, and hourglasses buy a new offer.
class AwardTarotPage : public CardRewardPage {
public:
    struct AwardTarotData {
        std::vector<int> tarotList;
        bool Abandon = false;     ///< The reward may be given up.
        bool Selectable = false;  ///< One tarot is picked; otherwise all are taken.
        std::string Title;        ///< Localised.
        bool showBlack = true;
    };
    struct AwardTarotCallback {
        std::vector<int> selectedTarots;
    };
    using Param = AwardTarotData;
    using Result = AwardTarotCallback;

    AwardTarotPage();

private:
    void Bind(Binder& bind) override;
    Routine Active(Any data) override;
    void OnResume() override;
    void FillUI() override;
    Ref<RewardItem> AddItemView(Node& node) const override;
    Any MakeResult(std::vector<int> ids) const override { return Result{std::move(ids)}; }
    void ShowPrice();
    void OnBtnRandomClick();

    Ref<Text> mTxtCost, mTxtCostMax;
    Ref<Node> mBtnRandom;
};

}  // namespace dusk
