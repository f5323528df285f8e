#pragma once

#include "events/windows/judgment/Level3OptionsUICtrl.h"

namespace dusk {

/// Runs a night of the last chapter from beneath its windows: the dialogue, the choice, the battle or the escape, and
/// the next dawn.
class Level3ManagerUICtrl : public BaseUI {
public:
    enum class FuncType {
        None = 0,
        ShowStartDialogue = 1,
        ShowLevel3Option = 2,
        PrepareBattle = 3,
        EscapeBattle = 4,
        ShowResetDialogue = 5,
    };
    /// The step to begin with.
    using Param = FuncType;

    Level3ManagerUICtrl() : BaseUI(WindowDef::Level3ManagerUI, PanelType::PanelNormal) {}

private:
    Routine Active(Any data) override;
    void OnStart() override;

    void DealWithFunc(FuncType step);
    void ShowStartDialogue();
    void OnOptionChosen(const Level3OptionsUICtrl::Result& choice);
    void PrepareBattle();
    void OnBattleOver();
    void EscapeBattle();
    Routine ResetDay();
    const Level3FuncTable::ButtonData& ChosenButton() const;

    FuncType funcType = FuncType::None;
    Level3OptionsUICtrl::Result level3OptionData;
};

}  // namespace dusk
