/*
 * Ends a won run with two ways out: BtnBeg goes to the settlement scene behind a curtain, and
 * BtnUseKey opens the thanks page if the tower is finished. Active decides which text and button
 * look apply, saves, and then reveals the page after a pause.
 */
#include "progression/windows/ending/GamePassUICtrl.h"

#include "engine/render/Material.h"
#include "engine/text/Text.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "framework/core/Localize.h"
#include "framework/windows/SceneController.h"
#include "player/state/GamePlayer.h"
#include "progression/windows/ending/ThankfulnessUICtrl.h"
#include "tables/MapLayoutTables.h"

namespace dusk {
namespace {

Routine GoToSettlement() {
    co_await NextFrame();
    SceneController::Instance().LoadScene(SceneDef::GameSettlementScene);
}

}  // namespace

GamePassUICtrl::GamePassUICtrl() : BaseUI(WindowDef::GamePassUI, PanelType::PanelNormal) {
    mEnterAnimation = TransitionType::Transparent;
}

void GamePassUICtrl::Bind(Binder& bind) {
    bind(mTxtDesc, "TxtDesc");
    bind(mRoot, "Root");
    bind(mImgUseKey, "BtnUseKey");
    bind.Click("BtnBeg", {this, &GamePassUICtrl::OnBtnBegClick});
    bind.Click("BtnUseKey", {this, &GamePassUICtrl::OnBtnUseKeyClick});
}

Routine GamePassUICtrl::Active(Any data) {
    co_await BaseUI::Active(data);
    GamePlayer& player = GamePlayer::Instance();
    const auto& tower = Table<Level3BabelTowerMissionTable>();
    const int layer = player.GetBabelTowerLayer();
    mTxtDesc->SetText(Localize(tower.GetLineByID(layer) ? "Localization_49" : "last_judgment_game_pass_tips"));
    // With 10 rows in the tower table, layer 10 is enough and layer 9 is not.
    mIsEnougth = layer >= tower.DataCount();
    player.SaveGameData();

    // Grey only marks the key as unavailable; a tap on it still brings a toast.
    mImgUseKey->material = mIsEnougth ? nullptr : Material::Create(shaders::kGray);
    mRoot->alpha = 0;
    // An invisible group can still catch taps, so they are blocked until the fade-in begins.
    mRoot->blocksRaycasts = false;
    Delay(2, [this] {
        mRoot->FadeTo(1, 0.6f);
        mRoot->blocksRaycasts = true;
    });
}

void GamePassUICtrl::OnBtnUseKeyClick() {
    if (mIsEnougth)
        ShowPage<ThankfulnessUICtrl>();
    else
        ShowToast(Localize("tarot_layout_not_high"));
}

void GamePassUICtrl::OnBtnBegClick() {
    // Keeps a second tap from starting the transition again.
    mRoot->interactable = false;
    Transition(TransitionType::LowerCurtain, GoToSettlement());
}

}  // namespace dusk
