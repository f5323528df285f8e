#pragma once

#include "progression/windows/rewards/CardRewardPage.h"

namespace dusk {

/// Offers cards. An empty offer closes at once.
class AwardCardPage : public CardRewardPage {
public:
    struct AwardCardData {
        std::vector<int> cardList;
        bool Abandon = false;     ///< The reward may be given up.
        bool Selectable = false;  ///< One card is picked; otherwise all are taken.
        std::string Title;        ///< Localised.
        bool showBlack = true;
    };
    struct AwardCardCallback {
        std::vector<int> selectedCards;
    };
    using Param = AwardCardData;
    using Result = AwardCardCallback;

    AwardCardPage();

private:
    Routine Active(Any data) override;
    Ref<RewardItem> AddItemView(Node& node) const override;
    Any MakeResult(std::vector<int> ids) const override { return Result{std::move(ids)}; }
};

}  // namespace dusk
