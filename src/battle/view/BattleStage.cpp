/*
 * Puts a battle on the screen and steps its rules. PrepareColosseum has to succeed first: it picks
 * the monster, makes both views and creates the GameController, which Update then drives until
 * Leave. The controller gets the stage itself, and through it the battle states place the
 * fighters, let them enter, open the windows and show the result. Messages on the UI bus pass the
 * dialogue, the intent and the result on to BattleLogicHelper. The Util functions at the end
 * start, restart and revive a battle from outside.
 */
#include "battle/view/BattleStage.h"

#include "battle/rules/BattleSettings.h"
#include "battle/view/BattleLogicHelper.h"
#include "battle/view/cards/CardPresenter.h"
#include "battle/view/cards/CardWorldUICtrl.h"
#include "battle/view/effects/ArtifactTriggerMgr.h"
#include "battle/view/effects/ShakeCamera.h"
#include "battle/view/effects/VFXController.h"
#include "battle/view/fighters/RepositionPlayerPos.h"
#include "battle/view/hud/BattleUICtrl.h"
#include "battle/view/windows/BattleVsUICtrl.h"
#include "engine/core/FrameLoop.h"
#include "engine/scene/Scenes.h"
#include "framework/audio/SoundManager.h"
#include "framework/core/NodeDef.h"
#include "framework/core/UIMsgMgr.h"
#include "framework/effects/MyTweenExtends.h"
#include "framework/windows/SceneController.h"
#include "map/model/MapController.h"
#include "player/activities/Activities.h"
#include "player/activities/GameManager.h"
#include "player/state/GamePlayer.h"
#include "tables/Extend/ModelResourceTable.Extend.h"
#include "tables/MapLayoutTables.h"
#include "tables/TableData.h"

namespace dusk {
namespace {

// Used both for the view and for its placement in InitBattle, so the two stay in step.
constexpr int kHeroModel = 1;

// Hands the view back inactive. EnterNextFighter takes inactive to mean not yet entered, so a view
// switched on here would never make its entrance.
Ref<CharaControllerBase> MakeView(int modelID, int level) {
    const Ref<Node> model = Util::GetModel(modelID, level);
    if (!model) return nullptr;
    model->SetLayer(LayerDef::CharactorLayer, true);
    model->SetActive(false);
    return model->GetComponent<CharaControllerBase>();
}

/// Opens the window unless it is showing; true once it runs.
template <class Window>
bool Open() {
    // FindWindow is asked first so that repeated calls do not show a window again while it is
    // still getting ready.
    const Window* window = BaseUI::FindWindow<Window>();
    if (!window || !window->IsShowing()) BaseUI::ShowPage<Window>();
    return BaseUI::GetWindow<Window>() != nullptr;
}

template <class Window>
void Close() {
    if (Window* window = BaseUI::FindWindow<Window>()) window->Close();
}

}  // namespace

DUSK_COMPONENT(BattleStage);

Ref<BattleStage> BattleStage::Current() { return Service<Ref<BattleStage>>(); }

void BattleStage::Load(Attributes& attributes) {
    attributes.Require("camera", BattleCamera);
    attributes.Require("greyPost", GreyPost);
    attributes.Require("effects", VFXCtrl);
    attributes.Require("artifacts", artifactTriggerMgr);
    VFXSettings.Load(attributes);
}

void BattleStage::Awake() {
    // Makes this the stage that Current returns; a later stage replaces it in its own Awake.
    Service<Ref<BattleStage>>() = this;
    ShakeCamera::Instance().SetControlledCamera(BattleCamera);
    BattleLogicHelper::Instance().AttachListener();
}

void BattleStage::Update() {
    // Without a prepared battle nothing runs. After Leave the battle object stays, but is no
    // longer stepped.
    if (mBattle && !mLeft) mBattle->Update(Time::Delta());
}

bool BattleStage::PrepareColosseum() {
    mMonster = Table<MonsterTable>().GetLine(BattleSettings::Instance().MonsterID);
    const auto* backdrop = mMonster ? Table<SceneConfigTable>().GetLine(mMonster->SceneID) : nullptr;
    BattleSetup setup = BattleSetup::FromRun();
    // Checked before the setup is moved into the controller, and before any view is made.
    if (!backdrop || !setup.monster) return false;
    models = {MakeView(kHeroModel, 0), MakeView(mMonster->modelID, mMonster->Level)};
    // The controller is created only after this last check, so a failed preparation leaves no
    // battle for Update to step.
    if (!models[0] || !models[1]) return false;

    mBattle = std::make_unique<GameController>(std::move(setup), *this);
    SceneController::Instance().LoadScene(backdrop->Path, true);
    for (const BattleVFXItem& item : VFXSettings.VFXS) VFXCtrl->AddVFX(item.VFXObject, item.LifeTime, 2);
    return true;
}

void BattleStage::Leave() {
    mLeft = true;
    // The cast relies on MakeQueue: what it returns has to derive from GameQueueManager.
    if (mBattle) static_cast<GameQueueManager&>(mBattle->GameQueue()).Queue.Stop();
    Close<BattleUICtrl>();
    Close<CardWorldUICtrl>();
}

Vec2 BattleStage::GetPlayerPosition(Side side, CardEffectsSetter::EffectAnchor anchor) const {
    return GetCharacterController(side)->GetPostionByEffectAnchor(anchor);
}

void BattleStage::RepositionRootAnchor(const std::string& name, Ref<IGetPlayerPosition> anchor) {
    PlayerAnchorDic[name] = std::move(anchor);
}

void BattleStage::PlayVFX(BattleVFXEnum type, Vec2 position, float startDelay, bool flip, Ref<Node> parent) {
    const auto item = std::ranges::find(VFXSettings.VFXS, type, &BattleVFXItem::Type);
    // A type without an entry in the settings plays nothing; with several entries, the first one
    // counts.
    if (item == VFXSettings.VFXS.end()) return;
    VFXCtrl->Trigger(VFXController::NameOf(*item->VFXObject), position, startDelay, flip, std::move(parent));
}

void BattleStage::ShowBloodScreen(bool show) { BattleCamera->SetRenderer(show ? 1 : 0); }

void BattleStage::ShowGrey(bool grey) {
    // Ends a fade still under way, which would otherwise go on changing the saturation after it is
    // set below.
    KillTweens(GreyPost);
    GreyPost->SetActive(grey);
    if (!grey) return;
    ShowBloodScreen(false);
    // An earlier fade may have left this at -100, so it starts again from 0 for the new one to be
    // seen.
    GreyPost->saturation = 0;
    MyTweenExtends::DoGrayScale(GreyPost, -100, 1);
}

std::unique_ptr<IBattlePresenter> BattleStage::MakeQueue() { return std::make_unique<CardPresenter>(); }

// Needs the monster and the views from PrepareColosseum, and the nodes player1 and player2 in the
// scene.
void BattleStage::InitBattle() {
    SetUpAnchorCharacter(Side::Teammate, "player1", kHeroModel);
    SetUpAnchorCharacter(Side::Enemy, "player2", mMonster->modelID);
}

// Places one fighter by its model's table line: the delta moves the anchor, and the position,
// depth, tilt and rotation set the view within its place.
void BattleStage::SetUpAnchorCharacter(Side side, const std::string& anchorName, int modelID) {
    const ModelResourceTable::Line& line = *Table<ModelResourceTable>().GetLineByID(modelID);
    const Ref<Node> place = Service<Scenes>().Find(anchorName);
    // A name that was never registered yields null here, and the place then stays where the scene
    // has it.
    if (const Ref<IGetPlayerPosition> anchor = PlayerAnchorDic[anchorName]) {
        anchor->MovePositionByDelta({line.deltaX, line.deltaY});
        // Follows the shift above, since it copies the anchor's position; done earlier, the place
        // would miss the delta.
        place->SetPosition(anchor->GetPosition());
        anchor->EnableStage(line.HasStage == 1);
    }
    Node& view = *GetCharacterController(side)->GetNode();
    // The parent comes first because the position below is local to it.
    view.SetParent(place);
    view.SetLocalPosition({line.positionX, line.positionY});
    view.SetDepth(line.positionZ);
    view.SetTilt({line.rotateX, line.rotateY});
    view.SetRotation(line.rotateZ);
}

// Brings in at most one fighter per call, the hero first. False means that both had entered before
// this call.
bool BattleStage::EnterNextFighter() {
    for (const Ref<CharaControllerBase>& view : models) {
        if (view->GetNode()->IsActiveSelf()) continue;
        view->SetActive(true);
        view->Enter();
        return true;
    }
    return false;
}

// Answers whether there is a dialogue and also asks for it to be opened, so a second call would
// ask again.
bool BattleStage::ShowDialogue() {
    if (!Util::DialogExist(mMonster->ID)) return false;
    UIMsgMgr::Instance().DispatchMessage(MsgDef::SHOW_BATTLE_DIALOGUE, mMonster->ID);
    return true;
}

void BattleStage::ShowVersus() {
    SoundManager::Instance().PlayMonsterBGM(mMonster->ID);
    const PlayerData& monster = mBattle->Monster();
    const BattleVsUICtrl::VsData data{.monsterID = mMonster->ID,
                                      .attrPower = monster.Strength(),
                                      .attrAgility = monster.Agility(),
                                      .attrIntelligence = monster.Intelligence()};
    BaseUI::ShowPage<BattleVsUICtrl>(data, {this, [] { GamePlayer::Instance().CheckGuide(GuideTopic::PlayerState); }});
}

// The card window is not opened until the battle window runs, so this can take several calls
// before it returns true.
bool BattleStage::OpenWindows(GameController& battle) { return Open<BattleUICtrl>() && Open<CardWorldUICtrl>(); }

void BattleStage::StartRound(int round) {
    if (auto* window = BaseUI::GetWindow<BattleUICtrl>()) window->RefreshCurRound(round);
    // BattleLogicHelper reads these as the hero and then the monster, and refreshes the intent
    // from the second.
    UIMsgMgr::Instance().DispatchMessage(MsgDef::UPDATE_BATTLE_UI, mBattle->Players());
}

void BattleStage::TriggerArtifact(int artifactID, Side owner) {
    // The monster's artifacts take effect in the rules without being shown here.
    if (owner == Side::Teammate) artifactTriggerMgr->TriggerArtifact(artifactID);
}

void BattleStage::ShowBattleOver(BattleResultEnum result) {
    auto* window = BaseUI::GetWindow<BattleUICtrl>();
    // An empty collection clears the monster's intent. After a loss it is left as it was.
    if (window && result != BattleResultEnum::Lose) window->RefreshIntent(CardCollection());
    UIMsgMgr::Instance().DispatchMessage(MsgDef::SHOW_BATTLE_END, result, mBattle->Players().front());
}

// Fixes the monster from the map. RestartBattle skips this step and so meets the monster already
// in the settings.
void Util::StartBattle() {
    BattleSettings::Instance().MonsterID = MapController::Instance().CurMonsterID();
    RestartBattle();
}

void Util::RestartBattle() { GameManager::Instance().ChangeActivity<BattleActivity>(); }

void Util::BattleOverRevive() {
    const Ref<GameController> battle = CurrentBattle();
    // Without a battle nothing is revived, so the player's resurrection is not spent either.
    if (!battle) return;
    battle->BattleOverRevive();
    GamePlayer::Instance().DoResurrection();
    SoundManager::Instance().PlayMonsterBGM(battle->MonsterID());
}

// True only if the monster is known and its BeforeDialogueID leads to at least one line of
// dialogue.
bool Util::DialogExist(int monsterID) {
    const MonsterTable::Line* line = Table<MonsterTable>().GetLine(monsterID);
    return line && !Table<MonsterBattleDialogueTable>().GetRoleDialogueListByID(line->BeforeDialogueID).empty();
}

}  // namespace dusk
