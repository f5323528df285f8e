/*
 * Fills the final score page of a run and pays the run out. FillView adds up the adventure, battle
 * and explore scores, each computed and displayed by its own method, then shows the artifacts, the
 * monster and the ending text. Settle comes last because it drops the run that the other steps
 * read from GamePlayer. The explore rows are kept in mExploreInfos, so that the tips can be built
 * later without asking for them again.
 */
#include "progression/windows/ending/GameSettlementUICtrl.h"

#include "battle/view/fighters/CharaControllerBase.h"
#include "engine/core/Log.h"
#include "engine/text/Text.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "framework/audio/SoundManager.h"
#include "framework/core/Localize.h"
#include "framework/widgets/Pictures.h"
#include "framework/widgets/Triggers.h"
#include "framework/windows/NodeUtil.h"
#include "map/model/MapController.h"
#include "map/view/MapSwitchEffectUICtrl.h"
#include "player/activities/GameManager.h"
#include "player/backend/NetManager.h"
#include "player/state/GamePlayer.h"
#include "player/windows/run/MyArtifactUICtrl.h"
#include "progression/model/GameSettlementController.h"
#include "progression/windows/ending/GameResetUICtrl.h"
#include "tables/Extend/ArtifactTable.Extend.h"
#include "tables/Extend/ModelResourceTable.Extend.h"
#include "tables/MonsterTables.h"

namespace dusk {
namespace {

using Score = GameSettlementScoreTable::Line;

constexpr int kChapters = 3;
constexpr int kAchievementsShown = 3;
/// The `Param1` of a battle row; any other value is a normal monster.
enum MonsterType : int { Boss = 1, Elite = 2 };

const Lines<Score>& Scores(GameSettlementController::ScoreType type) {
    return Table<GameSettlementScoreTable>().GetLinesByType(type);
}

// Prefers the current point and falls back to the one in use; 0 means that there is neither.
int PointReached() {
    const GamePlayer& player = GamePlayer::Instance();
    const MapPointPtr point = player.CurPointData() ? player.CurPointData() : player.UsingPointData();
    return point ? point->BelongID : 0;
}

// A chapter's length is its number of adventure rows. In chapter 2 at point 5, with 12 rows to a
// chapter, chapter 1 reads "12/12" and chapter 2 "5/12", while chapter 3 reads "0/12" because it
// has not begun.
std::string ChapterProgress(int level) {
    GamePlayer& player = GamePlayer::Instance();
    const auto length = std::ranges::count(Scores(GameSettlementController::Adventure), level, &Score::Param1);
    if (level != player.GameLevel()) return fmt::format("{}/{}", level < player.GameLevel() ? length : 0, length);
    // The last chapter is measured in days before the current one: on day 4, with 8 rows, it reads
    // "3/7".
    if (level == kChapters) return fmt::format("{}/{}", player.GameDay() - 1, length - 1);
    return fmt::format("{}/{}", PointReached(), length);
}

int CalcAdventureScore() {
    for (const Score* row : Scores(GameSettlementController::Adventure)) {
        // The score is that of the one row matching both chapter and point, not a sum of the rows
        // before it; without a match it is 0.
        if (row->Param1 == GamePlayer::Instance().GameLevel() && row->Param2 == PointReached()) return row->Score;
    }
    return 0;
}

std::string EndingTip() {
    if (GamePlayer::Instance().IsRunPassed) return Localize("game_pass_tips");
    // A last monster ID of 0 means that no monster ended the run, so it is described as given up.
    return Localize(MapController::Instance().LastMonseterID == 0 ? "game_giveup_tips" : "by_killed_off");
}

// Copies a template row under the template's own parent. The copy is switched on explicitly, so
// the template itself can stay hidden.
Ref<Node> AddItem(const Ref<Node>& original) {
    const Ref<Node> item = ComUtil::CloneTransform(original, original->Parent());
    item->SetActive(true);
    return item;
}

void AddRow(const Ref<Node>& original, std::string_view text) {
    AddItem(original)->Find("TxtName")->GetComponent<Text>()->SetText(text);
}

void ShowArtifact(int id) {
    const std::vector<WeaponData>& weapons = GamePlayer::Instance().GetArtifacts();
    const auto shown = std::ranges::find(weapons, id, &WeaponData::ID);
    // The page takes the list and an index, so the id is turned into the position of its first
    // match.
    BaseUI::ShowPage<MyArtifactUICtrl>({weapons, static_cast<int>(shown - weapons.begin())});
}

}  // namespace

DUSK_COMPONENT(GameSettlementUICtrl);

void GameSettlementUICtrl::Bind(Binder& bind) {
    bind(mTxtAdventureScore, "TxtAdventureScore");
    bind(mTxtBattleScore, "TxtBattleScore");
    bind(mTxtExploreScore, "TxtExploreScore");
    bind(mTxtTotalScore, "TxtTotalScore");
    bind(mObjKilledTips, "ObjKilledTips");
    bind(mTxtPassScore, "TxtPassScore", kChapters);
    bind(mTxtBossScore, "TxtBossScore");
    bind(mTxtEliteScore, "TxtEliteScore");
    bind(mTxtEnemyScore, "TxtEnemyScore");
    bind(mExploreItem, "ExploreItem");
    bind(mExploreTipsItem, "ExploreTipsItem");
    bind(mArtifactItem, "ArtifactItem");
    bind(mModelRoot, "ModelRoot");
    bind(mObjHero, "ObjHero");
    bind(mImgMonsterName, "ImgMonsterName");
    bind(mCGTotalExploreParent, "TotalExploreParent");
    bind(mBtnExplore, "BtnExplore");
    bind.Click("BtnCompleteRecord", {this, &GameSettlementUICtrl::OnCompleteBtn});
}

void GameSettlementUICtrl::FillView() {
    LocalizeTexts(GetNode());
    SoundManager::Instance().PlaySelectOccupationSound();
    // The tips show while the button is held and fade out on release.
    mBtnExplore->onMouseDown += {this, &GameSettlementUICtrl::ShowExploreInfoTips};
    mBtnExplore->onMouseUp += {this, [this] { FadeExploreTips(0); }};

    const int totalScore = AdventurePartInfo() + BattleInfo() + ExploreInfo();
    ArtifactInfo();
    MonsterInfo();
    mTxtTotalScore->SetText(std::to_string(totalScore));
    mObjKilledTips->SetText(EndingTip());
    // Has to stay last: once the run is dropped, the values shown above can no longer be relied
    // on.
    Settle(totalScore);
}

int GameSettlementUICtrl::AdventurePartInfo() {
    // Chapters count from 1 and the texts from 0.
    for (int level = 1; level <= kChapters; ++level) mTxtPassScore[level - 1]->SetText(ChapterProgress(level));
    const int score = CalcAdventureScore();
    mTxtAdventureScore->SetText(std::to_string(score));
    return score;
}

int GameSettlementUICtrl::BattleInfo() {
    // These rows number the kinds differently from BattleRecord::monsterType: 1 is a boss here but
    // an enemy there. A kind without a row scores 0, and if a kind has several rows the last one
    // counts.
    int perBoss = 0, perElite = 0, perNormal = 0;
    for (const Score* row : Scores(GameSettlementController::Battle))
        (row->Param1 == Boss ? perBoss : row->Param1 == Elite ? perElite : perNormal) = row->Score;

    // Writes the kills with their score and returns the score: 3 kills at 10 each show "3 ( 30 )"
    // and return 30.
    const auto show = [](const Ref<Text>& text, int kills, int each) {
        text->SetText(fmt::format("{} ( {} )", kills, kills * each));
        return kills * each;
    };
    const GamePlayer& player = GamePlayer::Instance();
    const int score = show(mTxtBossScore, player.BossCount(), perBoss) +
                      show(mTxtEliteScore, player.EliteCount(), perElite) +
                      show(mTxtEnemyScore, player.NormalCount(), perNormal);
    mTxtBattleScore->SetText(std::to_string(score));
    return score;
}

int GameSettlementUICtrl::ExploreInfo() {
    // Kept in a member because ShowExploreInfoTips lists the same rows.
    mExploreInfos = GameSettlementController::Instance().GetSettlementResult(kAchievementsShown);
    int score = 0;
    for (const Score* row : mExploreInfos) {
        AddRow(mExploreItem, fmt::format("{} -      ( {} )", Localize(row->Title), row->Score));
        score += row->Score;
    }
    mTxtExploreScore->SetText(std::to_string(score));
    return score;
}

void GameSettlementUICtrl::ArtifactInfo() {
    for (const int id : GamePlayer::Instance().GetArtifactPlies(false)) {
        const Ref<Node> item = AddItem(mArtifactItem);
        item->GetComponent<Button>()->onClick += {this, [id] { ShowArtifact(id); }};
        // A missing table row costs only the icon: the item stays in the list and can still be
        // tapped.
        if (const auto* artifact = Table<ArtifactTable>().GetLineByID(id))
            UtilExtension::SetSpriteItem(item->Find("ImgIcon")->GetComponent<Image>(), artifact->Icon);
        else
            Log::Error("神器更新失败  神器ID：{}", id);
    }
}

void GameSettlementUICtrl::MonsterInfo() {
    // Each lookup needs the one before it, and a failure anywhere leaves a null model. The page
    // then keeps the hero in place, as it also does when the monster ID is 0.
    const int monsterID = MapController::Instance().LastMonseterID;
    const auto* monster = monsterID != 0 ? Table<MonsterTable>().GetLine(monsterID) : nullptr;
    const auto* resource = monster ? Table<ModelResourceTable>().GetLineByID(monster->modelID) : nullptr;
    const Ref<Node> model = resource ? Util::GetModel(monster->modelID, monster->Level) : nullptr;
    if (!model) return;
    mObjHero->SetActive(false);
    ComUtil::AddGameObjectToZeroPos(model, mModelRoot);
    mModelRoot->SetLocalPosition({resource->SettlementX, resource->SettlementY});
    mModelRoot->SetScale(resource->Scale);
    UtilExtension::SetIndivalSprite(
        mImgMonsterName, UtilExtension::IsChinese() ? monster->chinese_name_img_res : monster->english_name_img_res);
    // Comes after the sprite is set, since the native size is taken from the sprite.
    mImgMonsterName->SetNativeSize();
    mImgMonsterName->SetActive(true);
}

void GameSettlementUICtrl::Settle(int totalScore) {
    GamePlayer& player = GamePlayer::Instance();
    // A run that has been dropped has been paid.
    if (!player.HasStoredRun() || player.IsPractice()) return;
    player.AddCrystal(totalScore);
    // Reported first, so that the best progress is stored by the one save that pays the run and drops it.
    ReportEndGame();
    player.CleanPlayerData();
}

void GameSettlementUICtrl::ReportEndGame() {
    // Reads the progress and the outcome of the run, so it must be called before CleanPlayerData.
    GamePlayer& player = GamePlayer::Instance();
    const int progress = player.CurMapTotalCount();
    player.SetBestProgress(progress);
    Log::Debug("mapIndex:{}", progress);
    NetManager::Instance().RequestEndGame(
        player.IsRunPassed ? NetManager::EndGameType::Finished : NetManager::EndGameType::Fail, progress);
}

void GameSettlementUICtrl::ShowExploreInfoTips() {
    // The rows are added on the first press only; later presses would otherwise list them twice.
    if (!std::exchange(mIsInitExploreTips, true)) {
        for (const Score* row : mExploreInfos)
            AddRow(mExploreTipsItem, Localize(row->Title) + " - " + Localize(row->Desc));
    }
    FadeExploreTips(1);
}

void GameSettlementUICtrl::FadeExploreTips(float alpha) {
    // A quick press and release would leave two fades pulling the opacity in opposite directions,
    // so the running one is stopped first.
    KillTweens(mCGTotalExploreParent);
    mCGTotalExploreParent->FadeTo(alpha, 0.5f);
}

void GameSettlementUICtrl::OnCompleteBtn() {
    // The flag is never reset here, so further taps cannot start the effect or the change of
    // activity again.
    if (std::exchange(mIsLeaving, true)) return;
    MapSwitchEffectUICtrl::ShowEffect(kRunEndEffect,
                                      {this, [] { GameManager::Instance().ChangeActivity<LoginActivity>(); }});
}

}  // namespace dusk
