#pragma once

#include "engine/routine/Routine.h"
#include "framework/core/DispatchOnSet.h"
#include "framework/core/MonoSingleton.h"
#include "player/state/AdLimit.h"
#include "player/state/EventLock.h"
#include "player/state/GameFormatData.h"
#include "player/state/GuideTopic.h"
#include "player/state/PlayerFormatData.h"
#include "tables/AttrEnum.h"

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace dusk {

class TarotManager;

/// What the player state needs from the layers above; `app` fills it in. An unset hook does nothing.
struct GamePlayerHooks {
    std::function<void()> resetMapCache;        ///< The run was dropped.
    std::function<void(GuideTopic)> showGuide;  ///< Open the tutorial.
};

/// Which cards `GamePlayer::GetCardPile` lists.
struct CardPileFilter {
    static constexpr int All = 1;
    static constexpr int Upgradable = 2;
    static constexpr int NotTarot = 3;
    static constexpr int UpgradableNotTarot = 4;
};

/// The one player state: the profile, the current run and the tarot collection. `X()` reads and `SetX()` writes.
///
/// Only the operations that say so save; after any other change, call `SaveGameData`. An operation on the profile or
/// the run throws when there is none, unless it says what it answers then. References into the run stay valid when
/// another run replaces it, but show the new one.
class GamePlayer : public MonoSingleton<GamePlayer> {
public:
    static constexpr char GameDataKey[] = "GameData";
    /// The last chapter, which counts days.
    static constexpr int JudgmentLevel = 3;

    GamePlayer();
    ~GamePlayer() override;

    // Values that windows follow. They hold what was last pushed.
    DispatchOnSet<int> HP{0};
    DispatchOnSet<int> MaxHP{0};
    DispatchOnSet<int> SP{0};
    DispatchOnSet<int> Gold{0};
    DispatchOnSet<int> Crystal{0};
    DispatchOnSet<int> Hourglass{0};
    DispatchOnSet<int> CardPileCount{0};
    DispatchOnSet<int> JudgmentDay{0};
    DispatchOnSet<int> ArtifactCount{0};
    DispatchOnSet<int> AdFreeTime{0};  ///< Seconds left of the ad cool-down.

    // Kept in memory only.
    bool IsFirstGame = true;             ///< No map has been entered since launch.
    bool IsCleanOldMapWindow = false;    ///< The next map entry starts with no windows.
    bool IsRestart = true;               ///< The run was started anew rather than continued.
    bool IsBabelTowerBattle = false;     ///< The battle was started from the tower.
    bool IsRunPassed = false;            ///< The run reached the game pass. A new or loaded run clears it.
    int BattleGold = 0;                  ///< The hero's gold at the end of the last battle.
    int DuplicateChallengeWinPoint = 0;  ///< A dungeon point won in battle, recorded at the next save.
    int mStoryIndex = 0;

    // ---- The records and their storage (GamePlayerStorage.cpp)

    bool HasProfile() const { return mGameData.has_value(); }
    bool HasRun() const { return mPlayerData.has_value(); }
    /// Whether the profile names a run to continue.
    bool HasStoredRun() const;
    GameFormatData& GameData();
    const GameFormatData& GameData() const;
    PlayerFormatData& PlayerData();
    const PlayerFormatData& PlayerData() const;

    /// Loads the profile, or makes and saves a new one. Ends a practice run.
    void LoadGameData();
    /// Loads the run that the profile names. False when there is none or it cannot be read.
    bool LoadPlayerData();
    bool InternalLoadPlayerData(const std::string& key);
    void LoadTarotData();
    /// Once, after loads that found records they could not read, or a save that found the store gone and made it
    /// again: what the player is told of each, and where the record or the store is, in the order found. Empty
    /// otherwise.
    std::vector<std::string> TakeStoreNotices();
    /// Saves profile, collection and run in one transaction. A practice run is never written. When the disk refuses,
    /// the player is told, and loading finds the save in memory until a later one succeeds.
    void SaveGameData();
    void SavePlayerData();
    /// Saves that one setting, and so cannot store the gains of an event that is only half played.
    void SaveWhetherSound();
    /// Saves the hourglasses alone. They are spent on another try in the middle of a point, which is played again
    /// from its start after a restart, so that point's gains must not be stored yet.
    void SaveHourglass();
    /// Drops the stored run and saves; the record stays in memory. Does nothing during practice.
    void CleanPlayerData();
    /// Wipes the profile, the run, the collection and the back-end account.
    void CleanLocalData();
    /// Pushes a loaded run's values to the observables.
    void RefreshPlayerData();

    // ---- Currencies, HP and SP (GamePlayer.cpp). A negative amount spends; nothing falls below 0.

    void AddGold(int gold);
    void SetGold(int gold);
    void UpdateGold();
    void AddCrystal(int crystal);
    void UpdateCrystal();
    void AddHourglass(int hourglass);
    void UpdateHourglass();
    void SetHP(int hp);
    void UpdateHP();
    /// Keeps HP within 1 and the maximum.
    void AddHP(int hp);
    int GetMaxHP() const;
    /// Pushes the maximum, and moves HP with it.
    void UpdateMaxHP();
    int GetMaxSP() const;
    void UpdateSP();
    /// Pushes HP, max HP, SP, gold and deck size.
    void RefreshDispatch();

    // ---- Settings and flags of the profile (GamePlayer.cpp)

    /// The chosen name, or the default one.
    std::string PlayerName() const;
    void SetName(std::optional<std::string> name) { GameData().Name = std::move(name); }
    void AddUpdateName(std::optional<std::string> name) { SetName(std::move(name)); }
    /// The language in use, "Chinese" or "English": the chosen one, or else the device's.
    std::string LocaLanguage() const;
    void AddUpdatLanguage(std::string language) { GameData().Language = std::move(language); }
    /// The name of the device's language.
    static std::string IsChinese();
    static bool IsChineseLanguage();
    /// True without a profile.
    bool WhetherSound() const { return !mGameData || mGameData->WhetherSound; }
    void SetWhetherSound(bool on) { GameData().WhetherSound = on; }

    // These read 0 without a profile, and their setters then do nothing.
    int IsHomePageGift() const { return mGameData ? mGameData->IsHomePageGift : 0; }
    void SetIsHomePageGift(int unclaimed);
    int IsIntoHomePageGift() const { return mGameData ? mGameData->IsIntoHomePageGift : 0; }
    void SetIsIntoHomePageGift(int opened);
    double CreateAccountTime() const { return mGameData ? mGameData->CreateAccountTime : 0; }
    int GameTimes() const { return mGameData ? mGameData->GameTimes : 0; }
    int AdTotalTimes() const { return mGameData ? mGameData->AdTotalTimes : 0; }
    int BestProgress() const { return mGameData ? mGameData->BestProgress : 0; }
    /// Keeps the larger of the stored and the given value.
    void SetBestProgress(int progress);

    // ---- Rewarded videos (GamePlayerAds.cpp)

    enum class CountDown { NoViewsLeft = 0, Started = 1, NoCoolDown = 2 };

    void UpdateAdLimit(const AdLimit& adLimit);
    /// The back end's count of views left; 0 when it has sent none.
    int GetAdLimitCountByType(ADType adType) const;
    // Views left: the back end's count, or the daily allowance while it has sent none.
    int AdRemainTimes() const { return AdViewsLeft(ADType::Hourglass); }
    int AdRevivalTimes() const { return AdViewsLeft(ADType::Revive); }
    int AdEventTimes() const { return AdViewsLeft(ADType::Event); }
    /// Seconds left of the cool-down; not positive when none runs.
    double AdFreeDiffTime() const;
    /// Starts the cool-down now and adds what the video pays, in one save of those two alone: the shop can be open in
    /// the middle of a point.
    void RecordAdFreeStartTime(int hourglasses);
    /// (Re)starts pushing the seconds left to `AdFreeTime`.
    CountDown StartAdFreeCountDown();
    /// The next ad request id. Saves.
    int generateADID();

    // ---- The deck (GamePlayerInventory.cpp)

    std::vector<int>& mListCardPile() { return PlayerData().CardPileList; }
    /// (index in the deck, card id) of the cards that pass a `CardPileFilter`.
    std::vector<std::pair<int, int>> GetCardPile(int type) const;
    void AppendCard(int cardID);
    void AddIntoCardPile(std::vector<int> cards);
    void InsertCard(int index, int cardID);
    void ReplaceCard(int index, int newCardID);
    void RemoveCardByIndex(int index);
    /// Removes the first card with this id.
    void RemoveFromeCardPile(int cardID);
    void CleanCardPile() { mListCardPile().clear(); }
    void UpdateCardPile();

    // ---- Artifacts and items (GamePlayerInventory.cpp)

    std::vector<WeaponData>& GetArtifacts() { return PlayerData().ArtifactList; }
    std::vector<WeaponData>& mArtifactPile() { return GetArtifacts(); }
    const std::vector<int>& mArtifactIDList() const { return PlayerData().ArtifactIDList; }
    /// The ids of the carried artifacts, the hidden ones only on request.
    std::vector<int> GetArtifactPlies(bool isShowHide) const;
    /// Does nothing for an artifact that is carried already.
    void AddArtifact(int id);
    void AddArtifactRange(std::vector<int> ids);
    void TriggerArtifact(TriggerEnum trigger);
    void UpdateArtifacts(std::vector<WeaponData> weapons);
    /// Adds to the artifacts that every new run starts with.
    void AddTarotArtifactRange(const std::vector<int>& ids);

    /// An item that has run out stays in this list with a count of 0.
    std::vector<ItemData>& GetItems() { return PlayerData().PropItems; }
    std::vector<ItemData>& mItemsList() { return GetItems(); }
    void AddItem(int id, int numb);
    void ResetItems(std::vector<ItemData> items) { GetItems() = std::move(items); }

    // ---- Attributes (GamePlayerInventory.cpp). An id is an `AttrEnum` value.

    PropertyConfig* GetPropertyInternal(int id);
    bool ContainsProperty(int id) const;
    /// The bonus gained during the run.
    int GetProperty(int id) const;
    void UpdateProperty(int id, int val);
    void InsertProperty(int id, int val);
    /// Adds to the bonus and pushes the observables.
    void AddProperty(int id, int val);
    /// The bonus plus what the active artifacts give.
    int GetDynamciAndArtifactProperty(int id) const;
    /// The total of max HP, SP or one of the six attributes; only the bonus for any other id.
    int GetTotalProperty(int id) const;

    // Base value plus bonus plus artifacts.
    int Strength() const { return Total(PlayerData().Strength, AttrEnum::Power); }
    int Agility() const { return Total(PlayerData().Agility, AttrEnum::Agility); }
    int Intelligence() const { return Total(PlayerData().Intelligence, AttrEnum::Intelligence); }
    int Survival() const { return Total(PlayerData().Subsistence, AttrEnum::Survival); }
    int Charm() const { return Total(PlayerData().Charm, AttrEnum::Charm); }
    int Luck() const { return Total(PlayerData().Luck, AttrEnum::Lucky); }
    int attack() const { return Total(PlayerData().attack, AttrEnum::Attack); }
    int block() const { return Total(PlayerData().block, AttrEnum::Block); }
    int coef_attack() const { return Total(PlayerData().coef_attack, AttrEnum::CoefAttack); }
    int coef_hit() const { return Total(PlayerData().coef_hit, AttrEnum::CoefHit); }
    int coef_vulner() const { return Total(PlayerData().coef_vulner, AttrEnum::CoefVulner); }
    int coef_block() const { return Total(PlayerData().coef_block, AttrEnum::CoefBlock); }
    int draw_card() const { return Total(PlayerData().draw_card, AttrEnum::DrawCard); }

    // ---- A new run, level and experience (GamePlayerRun.cpp)

    /// Makes a new run with the starting deck of a card class.
    void InitPlayerData(int occupation);
    /// Makes a run for the training room. It is never stored, and leaves the stored run and the counters alone.
    void InitPracticeData(int occupation);
    /// True from `InitPracticeData` until the next home entry or real run.
    bool IsPractice() const { return mIsPractice; }

    int Level() const { return PlayerData().Level; }
    int Exp() const { return PlayerData().Exp; }
    /// Posts `SHOW_LEVEL_UP_BTN` when the next level is earned.
    void AddExp(int exp);
    /// Takes one earned level, and posts `LEVEL_UP` with whether another is earned.
    void LevelUp();
    /// Whether the experience has reached the next level, so that `LevelUp` would take one.
    bool HasEarnedLevel() const;
    /// 1 without a run.
    int OccuIndex() const;
    int OccupationID() const { return GameData().OccupationID; }
    /// The property row of a new run.
    int PlayerAttrID() const;
    void UpdatePlayerAttrID(int playerAttrID) { GameData().PlayerAttrID = playerAttrID; }

    // ---- Chapters and the map (GamePlayerRun.cpp)

    /// The chapter; 0 without a run.
    int GameLevel() const { return mPlayerData ? mPlayerData->GameLevel : 0; }
    void GotoNextLevel();
    /// The judgment day; 0 outside the last chapter.
    int GameDay();
    void SetGameDay(int day);
    void UpdateJudgmentDay();
    int GameTotalDay() const;
    /// The run's progress as a count of points; 0 without a run.
    int CurMapTotalCount();
    /// The path of the chapter's scene.
    std::string CurMapScene() const;

    int MapLevel() const { return PlayerData().MapLevel; }
    void SetMapLevel(int level) { PlayerData().MapLevel = level; }
    bool IsPassedMap() const { return PlayerData().IsPassedMap; }
    void SetIsPassedMap(bool passed) { PlayerData().IsPassedMap = passed; }
    int MapSwitchIndex() const { return PlayerData().MapSwitchIndex; }
    void SetMapSwitchIndex(int index) { PlayerData().MapSwitchIndex = index; }
    int TranslateID() const { return PlayerData().TranslateID; }
    void SetTranslateID(int id) { PlayerData().TranslateID = id; }

    // The points read null, and their ids 0, without a run.
    std::shared_ptr<MapPointData> CurPointData() const { return mPlayerData ? mPlayerData->CurPointData : nullptr; }
    void SetCurPointData(std::shared_ptr<MapPointData> point) { PlayerData().CurPointData = std::move(point); }
    std::shared_ptr<MapPointData> UsingPointData() const { return mPlayerData ? mPlayerData->UsingPointData : nullptr; }
    void SetUsingPointData(std::shared_ptr<MapPointData> point) { PlayerData().UsingPointData = std::move(point); }
    std::shared_ptr<MapPointData> DuplicateStartPoint() const {
        return mPlayerData ? mPlayerData->DuplicateStartPoint : nullptr;
    }
    void SetDuplicateStartPoint(std::shared_ptr<MapPointData> point) {
        PlayerData().DuplicateStartPoint = std::move(point);
    }
    int MapPointID() const { return mPlayerData ? mPlayerData->MapPointID : 0; }
    void SetMapPointID(int id) { PlayerData().MapPointID = id; }
    int UsingPointID() const { return mPlayerData ? mPlayerData->UsingPointID : 0; }
    void SetUsingPointID(int id) { PlayerData().UsingPointID = id; }

    std::vector<int>& ListDuplicateChallengedPoint() { return PlayerData().ListDuplicateChallengedPoint; }
    std::vector<int>& ListBranchChallengedPoint() { return PlayerData().ListBranchChallengedPoint; }
    std::vector<int>& MapPropList() { return PlayerData().MapPropList; }

    /// Whether the point being played lies in a dungeon.
    bool IsInnerDuplicate() const;
    int DuplicateRandomIndex() const { return PlayerData().DuplicateRandomIndex; }
    void SetDuplicateRandomIndex(int index) { PlayerData().DuplicateRandomIndex = index; }
    /// Draws the dungeon's number, unless one is being crossed already.
    void EnterDumplicateRelation(int pointID);
    void OutDuplicateRelation() { SetDuplicateRandomIndex(-1); }

    int GetBabelTowerLayer() const { return GameData().BabelTowerLayer; }
    /// Climbs one layer, which closes the tower for this run.
    void UpdateBabelTowerLayer();
    bool CanChallengeBabelTower() const { return GameData().CanChallengeBabelTower; }
    void SetCanChallengeBabelTower(bool can) { GameData().CanChallengeBabelTower = can; }

    // ---- Story

    bool HasReadStory() const { return PlayerData().HasReadStory; }
    void MarkStoryReaded() { PlayerData().HasReadStory = true; }
    int LastStory() const { return GameData().LastStory; }
    void SetLastStory(int chapter) { GameData().LastStory = chapter; }
    int StorySchedule() const { return GameData().StorySchedule; }
    void SetStorySchedule(int schedule) { GameData().StorySchedule = schedule; }
    /// The step of the second chapter's story; 0 anywhere else.
    int SelectEventAStoryIndex() const { return GameLevel() == 2 ? mPlayerData->SelectEventAStoryIndex : 0; }
    void SetSelectEventAStoryIndex(int index) { PlayerData().SelectEventAStoryIndex = index; }
    int GetStoryIndex() const { return mStoryIndex == 0 ? 1 : mStoryIndex; }
    void AddStoryIndex() { mStoryIndex = GetStoryIndex() + 1; }

    // ---- Revives and statistics

    int BattleResurrection() const { return PlayerData().BattleResurrection; }
    void DoResurrection() { --PlayerData().BattleResurrection; }
    int ResurrectCount() const { return PlayerData().ResurrectCount; }
    void SetResurrectCount(int count) { PlayerData().ResurrectCount = count; }
    int mKillMonster() const { return PlayerData().MonsterKilled; }
    void AddKilledMonster(int number) { PlayerData().MonsterKilled += number; }
    int BossCount() const { return PlayerData().BossCount; }
    void AddBossCount(int count) { PlayerData().BossCount += count; }
    int EliteCount() const { return PlayerData().EliteCount; }
    void AddEliteCount(int count) { PlayerData().EliteCount += count; }
    int NormalCount() const { return PlayerData().NormalCount; }
    void AddEnemyCount(int count) { PlayerData().NormalCount += count; }
    int HighestDamage() const { return PlayerData().HighestDamage; }
    /// Keeps the larger value.
    void AddHighestDamage(int damage);
    int TrialDuplicateCount() const { return PlayerData().TrialDuplicateCount; }
    void AddTrialDuplicateCount(int count) { PlayerData().TrialDuplicateCount += count; }
    int NoInjuryBossCount() const { return PlayerData().NoInjuryBossCount; }
    void AddNoInjuryBossCount(int count) { PlayerData().NoInjuryBossCount += count; }

    // ---- The tarot collection and the newcomer awards (GamePlayer.cpp)

    TarotManager& tarotManager() { return *mTarotManager; }
    int TarotDrawTimes() const { return GameData().TarotDrawTimes; }
    void SetTarotDrawTimes(int times) { GameData().TarotDrawTimes = times; }
    int TarotRewardLv() const { return GameData().TarotRewardLv; }
    void SetTarotRewardLv(int level) { GameData().TarotRewardLv = level; }
    int HighTarotCount() const;
    int LowerTarotCount() const;
    int NewSoulAwardNum() const { return GameData().NewSoulAwardNum; }
    void SetNewSoulAwardNum(int count) { GameData().NewSoulAwardNum = count; }
    /// Whether a soul award is on offer. Each call uses up a newcomer award if one is left, so ask once per entry.
    bool IsShowSelectOccupation();
    void SetIsShowSelectOccupation(bool show) { GameData().IsShowSelectOccupation = show; }

    // ---- Unlocks, tutorials and seeds (GamePlayerUnlocks.cpp, GamePlayerRun.cpp)

    /// Options 1 to 10 are always open; any other needs an `EventLock`.
    bool IsEventUnLock(EventEnum type, int funcID) const;
    std::vector<EventLock> GetEventUnLockList() const;
    std::vector<EventLock> GetArtifactUnLockList() const;
    std::vector<EventLock> GetAttrUnLockList() const;
    /// The parameter of an unlocked option; 0 when it has no line.
    int GetEventParam(EventEnum type, int funcID) const;
    /// Shows a topic unless it has been seen, and saves.
    void CheckGuide(GuideTopic topic);

    /// Empty without a run.
    std::string GameStartTime() const { return mPlayerData ? mPlayerData->GameStartTime : std::string(); }
    /// Reseeds the random source for the current place in the run.
    void SetRandomSeed(int salt);
    /// A number that is fixed for the run. Every call reseeds the random source.
    int MapRandomIndex() const;

private:
    int Total(int base, AttrEnum attribute) const {
        return base + GetDynamciAndArtifactProperty(static_cast<int>(attribute));
    }
    int AdViewsLeft(ADType adType) const;
    Routine AdFreeCountDown();
    void BuildRun(int occupation);
    std::string LastSaved(const std::string& key) const;
    /// Whether the store holds more under `key` than any profile or run could be, so that it is not to be read.
    bool IsTooLargeToRead(const std::string& key) const;
    /// Changes the stored profile and nothing else, for saves that can fall in the middle of an event.
    void SaveProfileField(const std::function<void(GameFormatData&)>& write);
    void WriteOut();
    /// Has the home screen tell where a copy is kept, unless `keptAs` is empty.
    void TellKeptAside(const char* noticeKey, const std::string& keptAs);

    std::optional<GameFormatData> mGameData;
    std::optional<PlayerFormatData> mPlayerData;
    std::unique_ptr<TarotManager> mTarotManager;
    std::map<int, AdLimit> mAdLimitList;
    RoutineHandle mAdFreeCoroutine;
    bool mIsPractice = false;
    /// The saved texts that have not reached the disk, by key.
    std::map<std::string, std::string> mUnwritten;
    /// What the player is to be told, in order: each the language key and the texts that fill it.
    std::vector<std::vector<std::string>> mStoreNotices;
    /// Whether the store's own trouble at opening was told: it was set aside, or refused.
    bool mIsSetAsideTold = false;
};

}  // namespace dusk
