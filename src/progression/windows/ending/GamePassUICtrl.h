#pragma once

#include "framework/windows/BaseUI.h"

namespace dusk {

class CanvasGroup;
class Image;
class Text;

/// The last page of a run that was won. Whoever has climbed the whole tower may leave it through the thanks.
class GamePassUICtrl : public BaseUI {
public:
    GamePassUICtrl();

private:
    void Bind(Binder& bind) override;
    Routine Active(Any data) override;
    void OnBtnUseKeyClick();
    void OnBtnBegClick();

    Ref<Text> mTxtDesc;
    Ref<CanvasGroup> mRoot;
    Ref<Image> mImgUseKey;
    bool mIsEnougth = false;
};

}  // namespace dusk
