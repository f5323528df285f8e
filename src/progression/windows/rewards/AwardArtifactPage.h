#pragma once

#include "events/model/IEventResult.h"
#include "progression/windows/rewards/AwardPropertyPage.h"
#include "progression/windows/rewards/RewardPage.h"

namespace dusk {

/// Offers artifacts. With none to offer it pays some gold instead, and closes with an empty result.
class AwardArtifactPage : public RewardPage, public IEventResultAddGold {
public:
    struct AwardArtifacrData {
        std::vector<int> artifactList;
        bool Selectable = false;  ///< One artifact is picked; otherwise all are taken.
        std::string title;        ///< Localised.
        int artifactType = 0;     ///< An `Outcome::Type`: with 13 the pick may be left out, with 14 it may not.
    };
    struct AwardArtifactCallback {
        std::vector<int> selectedArtifact;
    };
    using Param = AwardArtifacrData;
    using Result = AwardArtifactCallback;

    AwardArtifactPage();

private:
    Routine Active(Any data) override;
    void OnStart() override;
    Ref<RewardItem> AddItemView(Node& node) const override;
    Any MakeResult(std::vector<int> ids) const override { return Result{std::move(ids)}; }
    void OkBtnCall() override;
    void AddGold(int gold, const std::string& title) override;
    void PayInsteadIfEmpty();

    Param mData;
    bool mHasParam = false;
    std::vector<AwardPropertyPage::Group> mFallbackLines;
};

}  // namespace dusk
