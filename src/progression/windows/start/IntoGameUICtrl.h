#pragma once

#include "framework/windows/BaseUI.h"

namespace dusk {

class Image;
class Text;

/// Between the home screen and a run: continues the saved one, or starts anew.
class IntoGameUICtrl : public BaseUI {
public:
    IntoGameUICtrl();

    /// Lights the continue panel for 1, and otherwise the new-run panel.
    void SetFocus(int index);

private:
    void Bind(Binder& bind) override;
    void OnStart() override;
    void ShowSavedRun();
    void Continue();
    void NewGame();

    Ref<Node> mBtnContinuePart;
    Ref<Image> mImgContinueFocus, mImgNewGameFocus;
    Ref<Text> mTxtChpterName, mTxtChpterNum;
};

}  // namespace dusk
