#pragma once

#include "engine/ui/Image.h"
#include "events/windows/services/DeckServiceWindow.h"

namespace dusk {

class CardPreview;

/// Upgrades cards of the deck, and shows the focused one beside what it would become.
class ForgeUICtrl : public DeckServiceWindow {
public:
    struct ForgeConfig {
        /// Paid forges are unlimited; free ones end after `number`.
        bool CostMoney = false;
        int number = 0;
        /// The price of the first forge, the second, and so on; the last one repeats.
        std::vector<int> mCostList;
        /// Called as each forge starts.
        Delegate<> OnForge;
    };
    using Param = ForgeConfig;

    ForgeUICtrl();

private:
    void Bind(Binder& bind) override;
    Routine Active(Any data) override;
    void ShowCard(int cardID) override { ShowMes(cardID); }
    bool IsUsable(int cardID) const override;
    void ShowMes(int cardID);
    void ForgeBtnCallBack();
    void OnForgeSuccess(int entry);

    std::shared_ptr<ForgeConfig> mConfig;
    Ref<Node> mForgePanel, mLimitTip, mForgeBtn;
    Ref<CardPreview> mLeftTip, mRightTip;
    Ref<Image> mBackdrop;
};

}  // namespace dusk
