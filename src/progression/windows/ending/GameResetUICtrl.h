#pragma once

#include "framework/core/MsgDef.h"
#include "framework/windows/BaseUI.h"

namespace dusk {

class Button;
class CanvasGroup;
class Image;
class Text;

/// The row of the effect table that plays between the end of a run and the home screen.
inline constexpr int kRunEndEffect = 2;

/// The run's bar would stand over a window that ends the run; nothing brings it back before home.
inline void HideRunBar() { BaseUI::DispatchMessage(MsgDef::SHOW_PLAYER_INFO, false); }

/// Ends a run without a score: types a parting line, and on a tap drops the run and goes home.
class GameResetUICtrl : public BaseUI {
public:
    GameResetUICtrl() : BaseUI(WindowDef::GameResetUI, PanelType::PanelPopUp) {}

private:
    void Bind(Binder& bind) override;
    Routine Active(Any data) override;
    Routine ShowUIAnima();
    void OnBtnConfirmClick();
    void GoHome();

    Ref<CanvasGroup> mCGContent;
    Ref<Text> mTxtTips;
    Ref<Button> mBtnBg;
    Ref<Image> mImgBg;
    bool mIsTyping = true;
};

}  // namespace dusk
