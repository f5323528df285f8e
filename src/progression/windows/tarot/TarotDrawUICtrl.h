#pragma once

#include "framework/windows/BaseUI.h"
#include "tables/TarotTables.h"

namespace dusk {

class Text;

/// Sells one tarot at a time, for crystals or hourglasses. The award window records and saves it.
class TarotDrawUICtrl : public BaseUI {
public:
    TarotDrawUICtrl();

    /// Opens the window, or says that nothing is left to draw.
    static void Open(OnClosed<TarotDrawUICtrl> onClosed = {});

private:
    enum class Currency { Crystal, Hourglass };

    void Bind(Binder& bind) override;
    Routine Active(Any data) override;
    void OnResume() override;
    void Refresh();
    void RefreshPrices();
    void Draw(Currency currency);
    bool Pay(Currency currency) const;

    Ref<Text> mTxtTitle, mTxtCrystalNum, mTxtHourglassNum;
    Ref<Node> mBtnCrystalDraw, mBtnHourglassDraw;
    Ref<Node> mTrsfTarotCardItem, mContent;
    const TarotDrawCostTable::Line* tarotCostInfo = nullptr;
    /// From a payment until its award has been shown.
    bool mAwarding = false;
};

}  // namespace dusk
