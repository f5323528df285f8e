/*
 * Starts runs and tracks their progress through levels, days and map points. InitPlayerData and
 * InitPracticeData both end in BuildRun, which replaces the run data as a whole, while the profile
 * in GameData carries over from run to run. Random draws are seeded from the start time of the
 * run, so the same place in the same run can repeat its numbers.
 */
#include "engine/core/Log.h"
#include "framework/core/Random.h"
#include "framework/core/UIMsgMgr.h"
#include "player/state/GamePlayer.h"
#include "player/state/MapPointData.h"
#include "player/state/TarotManager.h"
#include "player/state/WallClock.h"
#include "tables/CardTables.h"
#include "tables/ConstantTable.h"
#include "tables/HeroTables.h"
#include "tables/MapLayoutTables.h"
#include "tables/PropertyTables.h"

namespace dusk {
namespace {

constexpr int FirstChapterPoints = 15;
constexpr int SecondChapterPoints = 16;
constexpr int DefaultPropertyRow = 1000001;

void TakeBaseValues(PlayerFormatData& run, const PropertyTable::Line& base) {
    run.TotalHP = base.HP;
    run.Sp = base.SP;
    run.Gold = base.gold;
    run.Strength = base.Power;
    run.Agility = base.Agility;
    run.Intelligence = base.Intelligence;
    run.Subsistence = base.Survival;
    run.Charm = base.Charm;
    run.Luck = base.Lucky;
    run.attack = base.attack;
    run.block = base.block;
    run.coef_attack = base.coef_attack;
    run.coef_hit = base.coef_hit;
    run.coef_vulner = base.coef_vulner;
    run.coef_block = base.coef_block;
    run.draw_card = base.draw_card;
}

// Draws start at 1, which leaves -1 free to mean that no index has been drawn. The caller seeds
// the generator first.
int DrawIndex() { return static_cast<int>(Util::RandomRange(1, std::numeric_limits<int>::max())); }

}  // namespace

// Only a real run counts as a game played and reopens the Babel tower; a practice run leaves those
// profile values as they are.
void GamePlayer::InitPlayerData(int occupation) {
    GameFormatData& profile = GameData();
    ++profile.GameTimes;
    profile.PlayerData = WallClock::UtcTimeOfDay();
    profile.CanChallengeBabelTower = true;
    mIsPractice = false;
    DuplicateChallengeWinPoint = 0;
    BuildRun(occupation);
}

void GamePlayer::InitPracticeData(int occupation) {
    mIsPractice = true;
    BuildRun(occupation);
}

void GamePlayer::BuildRun(int occupation) {
    mTarotManager->CalcCollectReward();
    IsRunPassed = false;
    IsBabelTowerBattle = false;

    // The run is filled in a fresh object, so nothing of the one before can linger. Without a
    // property row the base values keep their defaults.
    PlayerFormatData run;
    run.OccuIndex = 1;
    run.Level = 1;
    run.GameLevel = 1;
    run.MapLevel = 1;
    run.GameDay = 1;
    run.SelectEventAStoryIndex = 1;
    run.DuplicateRandomIndex = -1;
    run.BattleResurrection = Table<ConstantTable>().GetParam(ConstantTable::StartingRevives);
    run.CardPileList = Table<CardClassifyTable>().GetCardsByClassify(occupation);
    run.GameStartTime = WallClock::LocalDateTime();
    if (const auto* base = Table<PropertyTable>().GetLineByID(PlayerAttrID())) TakeBaseValues(run, *base);
    // The new run must be in place before the artifacts are added, since AddArtifact writes into
    // PlayerData.
    mPlayerData = std::move(run);
    AddArtifactRange(GameData().TarotArtifactList);

    // The maximum of the run before must not count as a change of this one's.
    PlayerData().CurHp = GetMaxHP();
    MaxHP.Set(GetMaxHP());
    RefreshDispatch();
}

// A threshold of zero or less means that no further level can be earned.
bool GamePlayer::HasEarnedLevel() const {
    const int threshold = Table<LevelToExpTable>().GetExpByLevel(Level());
    return threshold > 0 && Exp() >= threshold;
}

// Raises no level by itself; it only asks for the button, and LevelUp does the rest.
void GamePlayer::AddExp(int exp) {
    PlayerData().Exp += exp;
    if (HasEarnedLevel()) UIMsgMgr::Instance().DispatchMessage(MsgDef::SHOW_LEVEL_UP_BTN);
}

void GamePlayer::LevelUp() {
    if (!HasEarnedLevel()) return;
    // Experience is not spent, so the thresholds are totals. With 620 points and thresholds of 500
    // and 600 for this level and the next, two calls each raise the level.
    ++PlayerData().Level;
    // HasEarnedLevel is asked again after the increase, so the message says whether another level
    // is already due.
    UIMsgMgr::Instance().DispatchMessage(MsgDef::LEVEL_UP, HasEarnedLevel());
}

int GamePlayer::OccuIndex() const { return mPlayerData && mPlayerData->OccuIndex != 0 ? mPlayerData->OccuIndex : 1; }

int GamePlayer::PlayerAttrID() const {
    return GameData().PlayerAttrID > 0 ? GameData().PlayerAttrID : DefaultPropertyRow;
}

void GamePlayer::GotoNextLevel() {
    GameData().LastStory = ++PlayerData().GameLevel;
    GameData().IsShowSelectOccupation = true;
}

// Gives 0 outside JudgmentLevel. Within it, a stored day of 0 is set to 1 through the reference,
// so the count starts at 1.
int GamePlayer::GameDay() {
    if (GameLevel() != JudgmentLevel) return 0;
    int& day = PlayerData().GameDay;
    if (day == 0) day = 1;
    return day;
}

void GamePlayer::SetGameDay(int day) {
    PlayerData().GameDay = day;
    Log::Debug("PlayerData.GameDay:{}", day);
    // The day is stored at any level, but what gets published comes from GameDay and is therefore
    // 0 outside JudgmentLevel.
    UpdateJudgmentDay();
}

void GamePlayer::UpdateJudgmentDay() { JudgmentDay.Set(GameDay()); }

int GamePlayer::GameTotalDay() const { return Table<ConstantTable>().GetParam(ConstantTable::NightCycleDays); }

// Counts points across chapters: at level 2 a BelongID of 4 gives 4 + 15 = 19, and above level 2
// the same part gains 15 + 16 = 31. In JudgmentLevel the days before the current one stand in for
// the point, so day 3 contributes 2.
int GamePlayer::CurMapTotalCount() {
    const int level = GameLevel();
    const MapPointPtr point = CurPointData();
    int count = level == JudgmentLevel ? GameDay() - 1 : point ? point->BelongID : 0;
    if (level > 1) count += FirstChapterPoints;
    if (level > 2) count += SecondChapterPoints;
    return count;
}

std::string GamePlayer::CurMapScene() const {
    const auto* scene = Table<SceneConfigTable>().GetLine(GameLevel());
    return scene ? scene->Path : std::string();
}

bool GamePlayer::IsInnerDuplicate() const { return UsingPointData() && UsingPointData()->IsDuplicatePoint; }

void GamePlayer::EnterDumplicateRelation(int pointID) {
    // The index is drawn once and then kept, so entering again does not change it. BuildRun resets
    // it to -1.
    if (DuplicateRandomIndex() >= 0) return;
    Util::SetRandomSeed(GameStartTime(), pointID);
    SetDuplicateRandomIndex(DrawIndex());
}

void GamePlayer::UpdateBabelTowerLayer() {
    ++GameData().BabelTowerLayer;
    SetCanChallengeBabelTower(false);
}

void GamePlayer::AddHighestDamage(int damage) { PlayerData().HighestDamage = std::max(HighestDamage(), damage); }

// The scales keep the parts apart: salt 2, map point 3, using point 1, level 2 and day 0 give 2000
// + 300000 + 1000000 + 2 + 0 = 1302002.
void GamePlayer::SetRandomSeed(int salt) {
    const int saltPart = salt * 1'000;
    const int mapPart = MapPointID() * 100'000;
    const int usingPart = UsingPointID() * 1'000'000;
    Log::Debug("Seed:{}{}{}{}{}", usingPart, mapPart, GameLevel(), GameDay(), saltPart);
    Util::SetRandomSeed(GameStartTime(), saltPart + mapPart + usingPart + GameLevel() + GameDay());
}

int GamePlayer::MapRandomIndex() const {
    // Seeding anew before the draw makes each call within a run return the same number. It also
    // restarts the sequence for draws that follow.
    Util::SetRandomSeed(GameStartTime());
    return DrawIndex();
}

}  // namespace dusk
