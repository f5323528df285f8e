#pragma once

#include "battle/rules/CardCollection.h"
#include "framework/windows/BaseUI.h"

namespace dusk {

class CanvasGroup;

/// Shows a pile as one face for each distinct card, with a count on those that repeat.
class InitialCardShowUICtrl : public BaseUI {
public:
    struct CardPileConfig {
        std::shared_ptr<const CardCollection> ShowingCards;
        bool ShowLeftBook = false;
        bool ShowRightBook = false;
    };
    using Param = CardPileConfig;

    InitialCardShowUICtrl();

private:
    void Bind(Binder& bind) override;
    Routine Active(Any data) override;
    Routine UnActive() override;
    void LayOut(const CardCollection& pile);
    void PlayEntrance();

    Ref<Node> mTrsfCardParent, mCloneCard, mObjNoneCard, mObjLeftBook, mObjRightBook, mScrollView;
    Ref<CanvasGroup> mCGBgRoot, mCGTitleBar;
};

}  // namespace dusk
