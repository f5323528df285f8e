/*
 * Declares the pile window and the parameter that opens it. The caller's list stays in
 * `mShowingCards` in pile order; `mListData` holds the same cards in the order shown, and cell
 * indices refer to that one.
 */
#pragma once

#include "battle/rules/HandCardData.h"
#include "framework/windows/BaseUI.h"

namespace dusk {

class CanvasGroup;
class RecyclingList;
class ScrollRectCenterClick;
class ScrollRectItemsScale;
class Text;

/// Lists the hero's draw pile, in an order that gives nothing away, or the discard pile, newest first.
class BattleCardPileUICtrl : public BaseUI {
public:
    enum class Pile { Draw, Discard };
    struct CardPileData {
        // For the discard pile, oldest first.
        std::vector<CardPtr> ShowingCards;
        std::string Title;
        Pile UiType = Pile::Draw;
    };
    using Param = CardPileData;

    BattleCardPileUICtrl() : BaseUI(WindowDef::BattleCardPileUI, PanelType::PanelPopUp) {}

private:
    void Bind(Binder& bind) override;
    Routine Active(Any data) override;
    void OnStart() override;
    Routine UnActive() override;

    void FillCell(Ref<Node> cell, int index);

    Ref<Text> mTxtTitle;
    Ref<Node> mObjNoneCard, mObjLeftBook, mObjRightBook, mContent;
    Ref<CanvasGroup> mCGBgRoot, mCGTitleBar, mCGScrollView;
    Ref<RecyclingList> mList;
    Ref<ScrollRectCenterClick> mCenterClick;
    Ref<ScrollRectItemsScale> mScrollRectItemsScale;
    // Null once the window has closed, which `FillCell` takes as a sign to do nothing.
    std::shared_ptr<CardPileData> mShowingCards;
    std::vector<CardPtr> mListData;
};

}  // namespace dusk
