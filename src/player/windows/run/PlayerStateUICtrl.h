#pragma once

#include "framework/windows/BaseUI.h"

namespace dusk {

class Text;

/// The hero's sheet: HP, energy, gold, the tarot collection's level and the items.
class PlayerStateUICtrl : public BaseUI {
public:
    PlayerStateUICtrl();

private:
    void Bind(Binder& bind) override;
    Routine Active(Any data) override;
    void OnResume() override;
    Routine UnActive() override;
    void ShowItems();

    Ref<Text> mHp, mSP, mGold, mTxtTarotGain;
    Ref<Node> mNoneBuffTextTips, mSeperateLine, mBuffInfo, mContent;
};

}  // namespace dusk
