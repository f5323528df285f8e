#pragma once

#include "battle/rules/BattleResultEnum.h"
#include "engine/text/Text.h"
#include "engine/ui/Image.h"
#include "framework/core/WindowDef.h"
#include "framework/windows/BaseUI.h"

namespace dusk {

/// Tells how the battle ended and offers the ways on: the map, or after a loss a revive, a second try or the run's end.
class BattleOverUICtrl : public BaseUI {
public:
    using Param = BattleResultEnum;

    BattleOverUICtrl() : BaseUI(WindowDef::BattleOverUI, PanelType::PanelPopUp) {}

private:
    void Bind(Binder& bind) override;
    Routine Active(Any data) override;
    void OnResume() override;

    void ShowLook();
    void RefreshHourglassText();
    void CalcData() const;

    void OnResurrection();
    void OnAdsPrepared();
    void OnAdsComplete();
    void OnReChallenge();
    void OnConfirm();

    Ref<Image> mBattle_Win, mBattle_Lose, mBattle_Escape, mBattleOverFader;
    Ref<Node> m_BtnConfirm, mObjTheResurrection, mObjTheExitGame, mBtnReChallenge, mBtnLoseExit, mRays;
    Ref<Text> mTxtHourglassNum;
    BattleResultEnum mIsWin = BattleResultEnum::None;
    bool isRequestResurrection = false;
    /// A way on has been taken.
    bool mLeaving = false;
};

}  // namespace dusk
