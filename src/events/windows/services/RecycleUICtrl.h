#pragma once

#include "events/windows/services/DeckServiceWindow.h"

namespace dusk {

class CanvasGroup;
class CardPreview;

/// Removes, transforms or copies cards of the deck: one of the three in each showing.
class RecycleUICtrl : public DeckServiceWindow {
public:
    enum class RecycleType { Copy = 0, Change = 1, Recyle = 2 };

    struct RecycleConfig {
        RecycleType Type = RecycleType::Copy;
        /// The changes or removals after which the window closes. A copy always closes it.
        int number = 0;
        bool CostMoney = false;
        /// The price of the first use, the second, and so on; the last one repeats.
        std::vector<int> costList;
        /// From this many removals on, each also pays out `bonusGather` on the divination page.
        int condition = 999;
        int bonusGather = 0;
    };
    using Param = RecycleConfig;

    RecycleUICtrl();

private:
    void Bind(Binder& bind) override;
    Routine Active(Any data) override;
    void OnResume() override;
    void ShowCard(int cardID) override { ShowTipsInfo(cardID); }
    bool IsUsable(int cardID) const override;
    void ShowTipsInfo(int cardID);
    void FillUI();
    void ShowAction();

    /// The focused slot, if a use may start and can be paid for.
    Ref<CardItem> Select(std::string_view action) const;
    void RecyleCard();
    void ChangeCard();
    void CopyCard();
    void OnRecycled(int entry);
    void OnChanged(int entry);
    void OnCopied(int entry);

    std::shared_ptr<RecycleConfig> mConfig;
    Ref<Node> mRecycleBtn, mChangeBtn, mCopyBtn;
    Ref<CanvasGroup> mCardTip;
    Ref<CardPreview> mPreview;
};

}  // namespace dusk
