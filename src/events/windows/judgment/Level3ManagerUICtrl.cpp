/*
 * Drives one night as a chain of steps. Active stores the first step and OnStart runs it; after
 * that, the callback of each window calls DealWithFunc with the next. The usual path is dialogue,
 * options, then battle or escape, and it ends in ResetDay, which closes this window and shows the
 * dawn. The steps share level3OptionData, the night's line together with the button chosen.
 */
#include "events/windows/judgment/Level3ManagerUICtrl.h"

#include "battle/view/windows/StartBattleUICtrl.h"
#include "engine/core/Log.h"
#include "events/windows/judgment/CommonDialogueUICtrl.h"
#include "framework/core/Localize.h"
#include "framework/core/Random.h"
#include "map/model/MapController.h"
#include "player/state/GamePlayer.h"
#include "progression/windows/rewards/AwardPropertyPage.h"
#include "tables/EventTextTables.h"

namespace dusk {
namespace {

/// A night that is not fought out: the next day comes.
void PassTheNight() { GamePlayer::Instance().SetGameDay(GamePlayer::Instance().GameDay() + 1); }

}  // namespace

Routine Level3ManagerUICtrl::Active(Any data) {
    co_await BaseUI::Active(data);
    funcType = *ValidateUIData<FuncType>(data);
    DispatchMessage(MsgDef::SHOW_PLAYER_INFO, false);
}

void Level3ManagerUICtrl::OnStart() {
    BaseUI::OnStart();
    // The button index defaults to kFight, so a run that begins at PrepareBattle still has a
    // button from which OnBattleOver can read the bonus.
    level3OptionData = {TonightsLine()};
    if (!level3OptionData.level3Info) {
        Log::Error("[Level3ManagerUICtrl] there are no nights");
        // The dialogue, battle and escape steps dereference the line; ResetDay does without it.
        funcType = FuncType::ShowResetDialogue;
    }
    DealWithFunc(funcType);
}

void Level3ManagerUICtrl::DealWithFunc(FuncType step) {
    funcType = step;
    switch (step) {
        case FuncType::None: break;
        case FuncType::ShowStartDialogue: ShowStartDialogue(); break;
        case FuncType::ShowLevel3Option:
            ShowPage<Level3OptionsUICtrl>({}, {this, &Level3ManagerUICtrl::OnOptionChosen});
            break;
        case FuncType::PrepareBattle: PrepareBattle(); break;
        case FuncType::EscapeBattle: EscapeBattle(); break;
        case FuncType::ShowResetDialogue: StartCoroutine(ResetDay()); break;
    }
}

void Level3ManagerUICtrl::ShowStartDialogue() {
    ShowPage<CommonDialogueUICtrl>({Localize(level3OptionData.level3Info->NightTips), CommonDialogueUICtrl::kNight},
                                   {this, [this] { DealWithFunc(FuncType::ShowLevel3Option); }});
}

void Level3ManagerUICtrl::OnOptionChosen(const Level3OptionsUICtrl::Result& choice) {
    // Kept because ChosenButton reads it in later steps, for the escape odds and the battle bonus.
    level3OptionData = choice;
    switch (choice.btnIndex) {
        case Level3OptionsUICtrl::kFight: DealWithFunc(FuncType::PrepareBattle); break;
        case Level3OptionsUICtrl::kEscape: DealWithFunc(FuncType::EscapeBattle); break;
        // A button beyond fight and escape has no step of its own, so the question is asked again.
        default: DealWithFunc(FuncType::ShowLevel3Option);
    }
}

const Level3FuncTable::ButtonData& Level3ManagerUICtrl::ChosenButton() const {
    return level3OptionData.level3Info->btnDatas.at(level3OptionData.btnIndex);
}

void Level3ManagerUICtrl::PrepareBattle() {
    const Level3FuncTable::Line& night = *level3OptionData.level3Info;
    const MonsterSelectTable::Line* opponent = NightMonster(night);
    if (!opponent) {
        // Nothing is left to fight, as when the monsters' rows were damaged: the night passes as an escape would, or
        // the same night would come back every day.
        Log::Error("the night of day {} has no opponent and passes unfought", night.Day);
        PassTheNight();
        return DealWithFunc(FuncType::ShowResetDialogue);
    }
    ShowPage<StartBattleUICtrl>({night.NightMonsterID, night.PointLv, opponent},
                                {this, &Level3ManagerUICtrl::OnBattleOver});
}

// A won battle has moved the day on already.
void Level3ManagerUICtrl::OnBattleOver() {
    // Param1 names the group of the bonus, and 0 means none. The first row drawn gives the
    // property and the amount. After a failed escape the index is still kEscape, so the escape
    // button's Param1 is the one read.
    if (const int gather = ChosenButton().Param1; gather > 0) {
        const auto bonus = Table<RandomDivinationTable>().SelectLine(gather);
        if (!bonus.empty()) GamePlayer::Instance().AddProperty(bonus.front()->Param1, bonus.front()->Param2);
    }
    DealWithFunc(FuncType::ShowResetDialogue);
}

void Level3ManagerUICtrl::EscapeBattle() {
    // Param2 is a chance in ten-thousandths: 3000 succeeds on rolls from 1 to 3000, about 30%. As
    // the lowest roll is 1, a value of 0 never succeeds.
    const bool escaped = ChosenButton().Param2 >= static_cast<int>(Util::RandomRange(1, 10000));
    // The roll is captured by value, so the message on the page and the step taken after it cannot
    // disagree.
    const auto goOn = [this, escaped] {
        if (escaped) PassTheNight();
        DealWithFunc(escaped ? FuncType::ShowResetDialogue : FuncType::PrepareBattle);
    };
    ShowPage<AwardPropertyPage>({.Properties = {{escaped ? Localize("escape_success") : Localize("escape_fail"), ""}},
                                 .title = Localize("Lv2_select_title")},
                                {this, goOn});
}

Routine Level3ManagerUICtrl::ResetDay() {
    GamePlayer& player = GamePlayer::Instance();
    // Today is counted in: with 10 days in total, day 8 leaves 3 and day 10 leaves 1. Past day 11
    // the difference is negative and is held at 0. The day is only read here; PassTheNight or a
    // won battle has to move it on earlier.
    const int daysLeft = std::max(player.GameTotalDay() - player.GameDay() + 1, 0);
    MapController::Instance().ResetMapData();
    funcType = FuncType::None;
    Close();
    // A window that opened above this one now would keep it from leaving the stack.
    while (IsClosing()) co_await NextFrame();
    ShowPage<CommonDialogueUICtrl>({Localize("level3_start_tips", daysLeft), CommonDialogueUICtrl::kDawn});
    // Brings back the player info that Active had switched off for the night.
    DispatchMessage(MsgDef::SHOW_PLAYER_INFO, true);
}

}  // namespace dusk
