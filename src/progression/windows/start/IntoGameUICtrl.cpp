/*
 * Lets the player go on with the stored run or begin another. `OnStart` has to load the player
 * data first: the result decides which panel is lit and whether the continue part shows, and the
 * chapter name, picture and progress are then read from the loaded player. Both choices send a
 * start request to the net manager and then change the activity. Each does nothing once the login
 * activity is no longer the current one.
 */
#include "progression/windows/start/IntoGameUICtrl.h"

#include "engine/text/Text.h"
#include "framework/core/Localize.h"
#include "framework/widgets/Pictures.h"
#include "player/activities/GameManager.h"
#include "player/backend/NetManager.h"
#include "player/state/GamePlayer.h"
#include "player/state/MapPointData.h"
#include "tables/ConstantTable.h"
#include "tables/MapLayoutTables.h"
#include "tables/MapRelationTables.h"

namespace dusk {
namespace {

// Gives 0 when the player has no current point. The same number is shown as progress and sent when
// a run is continued.
int PointReached() {
    const MapPointPtr point = GamePlayer::Instance().CurPointData();
    return point ? point->BelongID : 0;
}

// Level 3 counts down the days: with a cycle of 5, day 2 gives 5 - 2 + 1 = 4, and day 5 still
// gives 1. Other levels show the point reached over the number of map points whose `MainID` is
// above 0, such as "4 / 12".
std::string ProgressText() {
    GamePlayer& player = GamePlayer::Instance();
    if (player.GameLevel() == 3)
        return Localize("the_last_day",
                        Table<ConstantTable>().GetParam(ConstantTable::NightCycleDays) - player.GameDay() + 1);
    const auto points = Table<MapRelationTable>().GetMapRelationData(player.GameLevel(), player.MapRandomIndex());
    return fmt::format("{} / {}", PointReached(),
                       std::ranges::count_if(points, [](const auto* point) { return point->MainID > 0; }));
}

/// A second tap may come before the curtain has fallen.
bool HasLeftHome() { return !GameManager::Instance().IsCurrent<LoginActivity>(); }

}  // namespace

IntoGameUICtrl::IntoGameUICtrl() : BaseUI(WindowDef::IntoGameUI, PanelType::PanelNormal) {
    mEnterAnimation = TransitionType::Fade;
    mBackgroundType = BackgroundType::Blur;
}

void IntoGameUICtrl::Bind(Binder& bind) {
    bind(mBtnContinuePart, "BtnContinuePart");
    bind(mImgContinueFocus, "ImgContinueFocus");
    bind(mImgNewGameFocus, "ImgNewGameFocus");
    bind(mTxtChpterName, "TxtChpterName");
    bind(mTxtChpterNum, "TxtChpterNum");
    for (const char* name : {"BtnContinuePart", "BtnContinue"}) bind.Click(name, {this, &IntoGameUICtrl::Continue});
    for (const char* name : {"BtnNewGamePart", "BtnNewGame"}) bind.Click(name, {this, &IntoGameUICtrl::NewGame});
    bind.Click("BtnCloseUI", {this, &BaseUI::Close});
}

void IntoGameUICtrl::OnStart() {
    BaseUI::OnStart();
    const bool hasRun = GamePlayer::Instance().LoadPlayerData();
    mBtnContinuePart->SetActive(hasRun);
    Item("i#intogameui_drop_tips")->SetActive(hasRun);
    SetFocus(hasRun ? 1 : 2);
    if (hasRun) ShowSavedRun();
}

// Both lights are stopped and cleared before one fades in, so a repeated call leaves neither two
// lit nor an older fade running.
void IntoGameUICtrl::SetFocus(int index) {
    for (const Ref<Image>& focus : {mImgContinueFocus, mImgNewGameFocus}) {
        KillTweens(focus);
        focus->SetAlpha(0);
    }
    (index == 1 ? mImgContinueFocus : mImgNewGameFocus)->FadeTo(1, 0.3f);
}

void IntoGameUICtrl::ShowSavedRun() {
    const int level = GamePlayer::Instance().GameLevel();
    const auto* chapter = Table<SceneConfigTable>().GetLine(level);
    // A level without a line in the scene table leaves the chapter texts and picture as they were.
    if (!chapter) return;
    mTxtChpterName->SetText(fmt::format("{}{}-{}", Localize("intogameui_stage"), level, Localize(chapter->SceneName)));
    mTxtChpterNum->SetText(ProgressText());
    UtilExtension::SetIndivalSprite(Item("ImgChapter")->GetComponent<Image>(),
                                    fmt::format("journey_chapter_{}", level));
}

void IntoGameUICtrl::Continue() {
    if (HasLeftHome()) return;
    const int level = GamePlayer::Instance().GameLevel();
    // Level 2 adds 15 to the point that is sent and level 3 adds 5, so point 4 goes out as 19 or
    // 9; on other levels it stays 4.
    const int chapterOffset = level == 2 ? 15 : level == 3 ? 5 : 0;
    NetManager::Instance().RequestStartGame(NetManager::StartGameType::Continue, PointReached() + chapterOffset);
    GameManager::Instance().ChangeActivity<MapActivity>();
}

void IntoGameUICtrl::NewGame() {
    if (HasLeftHome()) return;
    GamePlayer& player = GamePlayer::Instance();
    player.IsRestart = true;
    // The occupation is read only after the cleaning, so the new data is built from whatever ID
    // `CleanPlayerData` leaves in place.
    player.CleanPlayerData();
    player.InitPlayerData(player.OccupationID());
    NetManager::Instance().RequestStartGame(NetManager::StartGameType::Restart, 0);
    GameManager::Instance().ChangeActivity<SelectOccupationActivity>();
}

}  // namespace dusk
