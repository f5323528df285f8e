#pragma once

#include "framework/windows/BaseUI.h"

namespace dusk {

class CanvasGroup;
class Text;

/// Offers three souls at the start of a run, and then has the scene play its way to the map.
class SelectOccupationUICtrl : public BaseUI {
public:
    /// False skips the choice.
    using Param = bool;

    SelectOccupationUICtrl();

private:
    void Bind(Binder& bind) override;
    Routine Active(Any data) override;
    void OnStart() override;
    void OnSoulClick(int index);
    /// Lights one soul, or none.
    void ShowBtnEffectByIndex(int index);
    void HideRoot();
    void InitTitleTips();

    std::vector<Ref<Node>> mButtons, mArrows;
    /// The light of each soul, then the star above them.
    std::vector<Ref<Node>> mEffectList;
    Ref<CanvasGroup> mCGHideRoot, mOccupationDesc;
    Ref<Text> mTxtReAwardTips;
    bool mIsSkipSelect = false;
};

}  // namespace dusk
