#pragma once

#include "framework/core/WindowDef.h"
#include "framework/windows/BaseUI.h"
#include "tables/MonsterTables.h"

namespace dusk {

/// The unseen hinge between a map event and its battle. Its first show starts the battle. It stays among the map's
/// windows meanwhile, so it is shown again when the map returns, and then opens the result pages and closes after them.
class StartBattleUICtrl : public BaseUI {
public:
    struct StartBattleConfig {
        int MonsterEventID = 0;
        /// The map point's level.
        int MonsterLV = 0;
        /// Null draws an opponent from the event's gather.
        const MonsterSelectTable::Line* MonsterInfo = nullptr;
    };
    using Param = StartBattleConfig;

    StartBattleUICtrl() : BaseUI(WindowDef::StartBattleUI, PanelType::PanelPopUp) {}

    /// The battle was won or the monster fled: the next show opens the result.
    void BattleOver() { mBattleStatus = Status::Over; }

private:
    enum class Status { Starting, Over, ShowingResult };

    Routine Active(Any data) override;
    void OnStart() override;
    void OnRefresh() override;

    void StartBattle();
    void ShowVictory();
    void ShowEscape();

    std::shared_ptr<StartBattleConfig> mConfig;
    Status mBattleStatus = Status::Starting;
    const MonsterEventTable::Line* mMonsterEvent = nullptr;
    const MonsterSelectTable::Line* mMonsterSelect = nullptr;
};

}  // namespace dusk
