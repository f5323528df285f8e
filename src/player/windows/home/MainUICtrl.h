#pragma once

#include "framework/windows/BaseUI.h"

namespace dusk {

class Text;

/// The widgets over the home scene: the tap to start, the training room, and the developer's buttons.
class MainUICtrl : public BaseUI {
public:
    MainUICtrl() : BaseUI(WindowDef::MainUI, PanelType::PanelNormal) {}

    /// Shows or hides the developer's buttons. Nothing in the game shows them.
    void SetBtnRootActive(bool active) { mObjBtnGroup->SetActive(active); }

private:
    void Bind(Binder& bind) override;
    void BindDeveloperButtons(Binder& bind);
    Routine Active(Any data) override;
    void OnResume() override;

    void OnEnterGame();
    void ShowTitle(bool show);
    void UpdateTarotValue();

    Ref<Node> mBtnBackground;
    Ref<Node> mBtnTrainRoom;
    Ref<Node> mObjBtnGroup;
    Ref<Node> mBtnTestAds;
    Ref<Text> mTxtAddCrystal;
    Ref<Text> mTxtAddHourglass;
};

}  // namespace dusk
