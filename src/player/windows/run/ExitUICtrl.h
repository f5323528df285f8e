#pragma once

#include "framework/windows/BaseUI.h"

namespace dusk {

class Image;
class Text;

/// The pause window of the map and the battle.
class ExitUICtrl : public BaseUI {
public:
    ExitUICtrl();

private:
    void Bind(Binder& bind) override;
    Routine Active(Any data) override;
    void OnResume() override;
    void OnBtnReBattleClick();
    void OnBtnTmpExitClick();
    void OnBtnGiveupGameClick();
    void OnGiveUpAnswered(const bool& confirmed);
    void OnBtnSoundClick();

    Ref<Node> mBtnReBattle;
    Ref<Text> mTxtHourglassNum, mTxtSound;
    Ref<Image> mImgSound;
};

}  // namespace dusk
