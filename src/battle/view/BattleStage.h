#pragma once

#include "battle/rules/GameController.h"
#include "battle/view/effects/BattleVFXSettings.h"
#include "battle/view/fighters/CharaControllerBase.h"
#include "tables/MonsterTables.h"

namespace dusk {

class ArtifactTriggerMgr;
class Camera;
class IGetPlayerPosition;
class VFXController;
class Volume;

/// The battle scene's root: it makes and runs the battle, and gives it fighters, a backdrop, effects and windows.
/// Attributes: the nodes `camera`, `greyPost`, `effects` and `artifacts`; and the rows of `BattleVFXSettings`.
class BattleStage : public Component, public IBattleStage {
public:
    using Side = PlayerData::PlayerType;

    /// Empty outside the battle scene.
    static Ref<BattleStage> Current();

    void Load(Attributes& attributes) override;
    void Awake() override;
    void Update() override;
    void OnDestroy() override { mBattle.reset(); }

    /// Starts the battle that `BattleSettings` names. False, with an error logged, when the tables cannot make it.
    bool PrepareColosseum();
    /// Halts the battle for good and closes its windows. It can still be read until the scene goes.
    void Leave();

    Ref<CharaControllerBase> GetCharacterController(Side side) const { return models[static_cast<int>(side)]; }
    /// In the world.
    Vec2 GetPlayerPosition(Side side,
                           CardEffectsSetter::EffectAnchor anchor = CardEffectsSetter::EffectAnchor::Mid) const;
    void RepositionRootAnchor(const std::string& name, Ref<IGetPlayerPosition> anchor);

    void PlayVFX(BattleVFXEnum type, Vec2 position, float startDelay = 0, bool flip = false, Ref<Node> parent = {});
    void ShowBloodScreen(bool show);
    void ShowGrey(bool grey) override;

private:
    std::unique_ptr<IBattlePresenter> MakeQueue() override;
    void InitBattle() override;
    bool EnterNextFighter() override;
    bool ShowDialogue() override;
    void ShowVersus() override;
    bool OpenWindows(GameController& battle) override;
    void StartRound(int round) override;
    void TriggerArtifact(int artifactID, Side owner) override;
    void ShowBattleOver(BattleResultEnum result) override;

    void SetUpAnchorCharacter(Side side, const std::string& anchorName, int modelID);

    BattleVFXSettings VFXSettings;
    Ref<Camera> BattleCamera;
    Ref<Volume> GreyPost;
    Ref<VFXController> VFXCtrl;
    Ref<ArtifactTriggerMgr> artifactTriggerMgr;
    std::map<std::string, Ref<IGetPlayerPosition>> PlayerAnchorDic;
    /// The hero's view, then the monster's.
    std::array<Ref<CharaControllerBase>, 2> models;

    const MonsterTable::Line* mMonster = nullptr;
    std::unique_ptr<GameController> mBattle;
    bool mLeft = false;
};

namespace Util {
/// Goes to battle against the map's current monster.
void StartBattle();
/// Starts the present battle afresh.
void RestartBattle();
/// Raises the fallen hero, at the cost of one of the run's revives.
void BattleOverRevive();
bool DialogExist(int monsterID);
}  // namespace Util

}  // namespace dusk
