/*
 * Lists a toggle for each monster and starts a practice battle against the chosen one. OnUIInit
 * builds the toggles, Active sets up the practice data, OnRefresh selects the monster held in
 * BattleSettings, and StartTrainning hands the choice to MapController. The toggle's node name
 * carries the monster id through all of this.
 */
#include "progression/windows/training/TrainSelectUICtroller.h"

#include "battle/rules/BattleSettings.h"
#include "battle/view/BattleStage.h"
#include "engine/text/Text.h"
#include "engine/ui/Toggle.h"
#include "framework/core/Localize.h"
#include "framework/widgets/Pictures.h"
#include "framework/windows/NodeUtil.h"
#include "map/model/MapController.h"
#include "player/activities/Activities.h"
#include "player/activities/GameManager.h"
#include "player/state/GamePlayer.h"
#include "tables/Extend/ModelResourceTable.Extend.h"
#include "tables/TableData.h"

namespace dusk {
namespace {

constexpr int kOccupation = 1000001;

/// A second tap may come before the curtain has fallen.
bool HasLeft() { return !GameManager::Instance().IsCurrent<TrainActivity>(); }

void GoHome() {
    if (!HasLeft()) GameManager::Instance().ChangeActivity<LoginActivity>();
}

void FillToggle(Node& toggle, const MonsterTable::Line& monster) {
    // OnRefresh finds the toggle by this name and StartTrainning parses it back with stoi, so it
    // must remain the bare id.
    toggle.SetName(std::to_string(monster.ID));
    toggle.Child(1)->GetComponent<Text>()->SetText(Localize(monster.name));
    if (const auto* model = Table<ModelResourceTable>().GetLineByID(monster.modelID)) {
        // Keeps what follows the last slash: "a/b/Wolf" gives "portrait_Wolf". Without a slash,
        // rfind returns npos, adding 1 wraps to 0 and the whole path is used.
        const std::string name = model->ResPath.substr(model->ResPath.rfind('/') + 1);
        UtilExtension::SetSpriteItem(toggle.Find("Portrait")->GetComponent<Image>(), "portrait_" + name);
    }
    toggle.SetActive(true);
}

}  // namespace

void TrainSelectUICtroller::Bind(Binder& bind) {
    bind(MToggles, "Content");
    bind(heros, "heros");
    bind(BaseToggle, "baseToggle");
    bind.Click("BtnStartTrainning", {this, &TrainSelectUICtroller::StartTrainning});
    bind.Click("BtnBack", {this, [] { GoHome(); }});
}

void TrainSelectUICtroller::OnUIInit() {
    BaseUI::OnUIInit();
    for (const MonsterTable::Line& monster : Table<MonsterTable>().table) {
        // Each call appends clones, so running this twice on the same node would list every
        // monster twice.
        FillToggle(*ComUtil::CloneTransform(BaseToggle, MToggles->GetNode()), monster);
    }
}

Routine TrainSelectUICtroller::Active(Any) {
    co_await NextFrame();
    GamePlayer::Instance().InitPracticeData(kOccupation);
    heros->SetAllTogglesOff();
}

void TrainSelectUICtroller::OnRefresh() {
    BaseUI::OnRefresh();
    const Ref<Node> last = MToggles->GetNode()->FindChild(std::to_string(BattleSettings::Instance().MonsterID));
    // If no toggle bears that id, the selection stays as it is.
    if (last) last->GetComponent<Toggle>()->SetIsOn(true);
}

void TrainSelectUICtroller::StartTrainning() {
    if (HasLeft()) return;
    const Ref<Toggle> chosen = MToggles->ActiveToggle();
    if (!chosen) return ShowToast(Localize("training_title"));

    // What the last battle on the map left here must not colour this one.
    BattleSettings::Instance().monsterEventInfo = nullptr;
    // Both settings are reset before StartBattle, and only once a monster is known to be chosen.
    BattleSettings::Instance().IsCanBeSneak = false;
    MapController::Instance().SetCurMonsterID(std::stoi(chosen->GetNode()->Name()));
    Util::StartBattle();
}

}  // namespace dusk
