#pragma once

#include "progression/windows/rewards/RewardPage.h"

namespace dusk {

class CanvasGroup;

/// What the card and tarot pages share: the late fill, the mask, and giving up.
class CardRewardPage : public RewardPage {
protected:
    struct Terms {
        std::vector<int> cards;
        bool Abandon = false;
        bool Selectable = false;
        std::string Title;
        bool showBlack = true;
    };

    using RewardPage::RewardPage;

    void Bind(Binder& bind) override;
    void OnStart() override;
    void OnRefresh() override;
    /// For `Active`.
    void Accept(Terms terms);
    virtual void FillUI();

    Terms mTerms;

private:
    void FillSoon();
    void OkBtnCall() override;
    void AbandonBtnCall();
    /// The max HP that giving up grants, if it grants any.
    std::optional<int> PrideGain() const;

    Ref<Node> mAbandonBtn;
    Ref<Text> mTxtAbandonAward;
    Ref<CanvasGroup> mMaskImage;
};

}  // namespace dusk
