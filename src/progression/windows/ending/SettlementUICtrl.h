#pragma once

#include "progression/windows/ending/GameResetUICtrl.h"

namespace dusk {

/// Says that the run is over, and leads to the reset window.
class SettlementUICtrl : public BaseUI {
public:
    SettlementUICtrl() : BaseUI(WindowDef::SettlementUI, PanelType::PanelPopUp) {
        mEnterAnimation = TransitionType::LowerCurtain;
    }

private:
    void Bind(Binder& bind) override {
        bind.Click("BtnConfirm", {this, [] { ShowPage<GameResetUICtrl>(); }});
    }
    Routine Active(Any data) override {
        HideRunBar();
        co_await BaseUI::Active(data);
    }
};

}  // namespace dusk
