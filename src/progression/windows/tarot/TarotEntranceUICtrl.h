#pragma once

#include "framework/windows/BaseUI.h"

namespace dusk {

class Text;

/// The tarots' hub on the home screen: the purse, five of the tarots, and what the collection gives a new run.
class TarotEntranceUICtrl : public BaseUI {
public:
    TarotEntranceUICtrl();

private:
    void Bind(Binder& bind) override;
    Routine Active(Any data) override;
    void OnResume() override;
    void Refresh();
    void RefreshSlots();

    Ref<Text> mTxtCrystalNum, mTxtHourglassNum, mTxtTarotNum, mTxtEnergy, mTxtHp;
    Ref<Node> mTarotParent, mTrsfTarotItem;
};

}  // namespace dusk
