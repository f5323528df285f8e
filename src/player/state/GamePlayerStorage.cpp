#include "engine/core/Log.h"
#include "engine/core/Services.h"
#include "engine/platform/FolderLock.h"
#include "engine/platform/Platform.h"
#include "engine/storage/Digest.h"
#include "engine/storage/Encoding.h"
#include "engine/storage/Preferences.h"
#include "framework/core/Localize.h"
#include "framework/core/Serialization.h"
#include "framework/core/UIMsgMgr.h"
#include "player/backend/ServerDefine.h"
#include "player/state/GamePlayer.h"
#include "player/state/MapPointData.h"
#include "player/state/RecordJson.h"
#include "player/state/TarotManager.h"
#include "player/state/WallClock.h"
#include "tables/ConstantTable.h"
#include "tables/MapLayoutTables.h"
#include "tables/MapRelationTables.h"
#include "tables/TableData.h"

#include <algorithm>
#include <cerrno>
#include <ranges>

namespace dusk {
namespace {

using TarotList = Serialization<int, int>;

/// A stored profile or run larger than this, in bytes, is no record of the game's, and is kept aside unread. The
/// largest that real play makes are a few kilobytes: a whole three-chapter run at most 3.8 KB, its profile 0.6 KB.
constexpr std::uint64_t kMaxRecordBytes = 256 * 1024;
/// The form of a run's key, a time of day "HH:MM:SS", as a pattern of the store.
constexpr const char* kRunKeyPattern = "[0-9][0-9]:[0-9][0-9]:[0-9][0-9]";
/// Where a value too large to be read was moved, until the home screen has told it. Stored with the move, so that a
/// game that ends in between tells it at the next launch: the value is no longer where it would be found again.
constexpr const char* kUntoldKey = "KeptAsideUntold";

template <class Optional>
auto& Require(Optional& record, const char* name) {
    if (!record) throw std::logic_error(fmt::format("GamePlayer: there is no {}", name));
    return *record;
}

/// Where a value that could not be read is kept, by its digest.
std::string SpareKey(std::string_view key, std::string_view md5Hex) {
    return fmt::format("Unreadable.{}.{}", key, md5Hex.substr(0, 8));
}

/// Copies a text that could not be read to a key of its own, where no save will overwrite it. Gives that key the
/// first time, and empty text once it is kept, unless `isReplaced`: a profile that is replaced at once, and its run,
/// are still there when kept already only where a game ended in between, most likely before it told the player.
std::string KeepAside(std::string_view key, const std::string& text, std::string_view why = "is damaged",
                      bool isReplaced = false) {
    // The store writes nothing more then, and a large text takes a while to digest. It stays where it is, and the
    // next launch keeps it.
    const auto isEnding = [&] {
        if (!Platform::Current().IsEndRequested()) return false;
        Log::Error("GamePlayer: the stored \"{}\" {}; the game is ending, so it is kept at the next launch", key, why);
        return true;
    };
    if (isEnding()) return {};
    const std::string spareKey = SpareKey(key, Md5Hex(text));
    Preferences& store = Service<Preferences>();
    const bool isKeptAlready = store.GetBytes(spareKey) == text;
    // Told only once the copy is stored: the end may stop its write, as a full disk may.
    if (!isKeptAlready && !store.SetString(spareKey, text)) {
        if (!isEnding()) Log::Error("GamePlayer: the stored \"{}\" {}; it could not be kept aside", key, why);
        return {};
    }
    Log::Error("GamePlayer: the stored \"{}\" {}; it is kept as \"{}\"", key, why, spareKey);
    return !isKeptAlready || isReplaced ? spareKey : std::string();
}

/// Moves a value too large to be a record to a key of its own, as `KeepAside` copies one that was read, without ever
/// holding it whole. Gives that key; empty text when it could not be moved.
std::string KeepAsideUnread(std::string_view key) {
    Preferences& store = Service<Preferences>();
    const std::string why = fmt::format("is too large to be read ({} bytes)", store.SizeOf(key));
    Md5Stream digest;
    if (store.ReadInPieces(key, [&digest](std::string_view piece) { digest.Add(piece); })) {
        const std::string spareKey = SpareKey(key, digest.Hex());
        bool isMoved = false;
        if (store.Transaction(
                [&] { isMoved = store.MoveValue(key, spareKey) && store.SetString(kUntoldKey, spareKey); }) &&
            isMoved) {
            Log::Error("GamePlayer: the stored \"{}\" {}; it is kept as \"{}\"", key, why, spareKey);
            return spareKey;
        }
    }
    if (Platform::Current().IsEndRequested())
        Log::Error("GamePlayer: the stored \"{}\" {}; the game is ending, so it is kept at the next launch", key, why);
    else
        Log::Error("GamePlayer: the stored \"{}\" {}, and cannot be kept aside", key, why);
    return {};
}

/// The key of a value that a game moved aside and ended before its home screen told; empty when there is none.
std::string UntoldKeptAside() {
    const Preferences& store = Service<Preferences>();
    const std::string keptAs = store.GetString(kUntoldKey);
    return !keptAs.empty() && store.HasKey(keptAs) ? keptAs : std::string();
}

GameFormatData BlankProfile() {
    GameFormatData profile;
    profile.UUID = NewGuid();
    return profile;
}

/// All that can be read of a stored profile. None when the text is no record at all, which is replaced. `keptAs` is set
/// to the key of a copy that is kept for the first time, or of one that is replaced.
std::optional<GameFormatData> ReadProfile(const std::string& text, std::string& keptAs) {
    if (text.empty()) return std::nullopt;
    const RecordJson::Json json = RecordJson::Parse(text);
    GameFormatData profile = BlankProfile();
    if (!RecordJson::Read(json, profile))
        keptAs = KeepAside(GamePlayer::GameDataKey, text, "is damaged", !json.is_object());
    if (!json.is_object()) return std::nullopt;

    if (profile.Language != "Chinese" && profile.Language != "English") profile.Language.reset();
    if (profile.PlayerData == GamePlayer::GameDataKey) profile.PlayerData.reset();
    return profile;
}

/// A run is all or nothing: one with holes, or in a chapter that has no map, could not be played on.
std::optional<PlayerFormatData> ReadRun(const std::string& text) {
    PlayerFormatData run;
    if (!RecordJson::Read(RecordJson::Parse(text), run)) return std::nullopt;
    if (run.GameLevel < 1 || run.GameLevel > GamePlayer::JudgmentLevel) return std::nullopt;
    return run;
}

/// The key of the stored run that was begun last, which a profile that could not be read was most likely on; empty
/// when there is none, or when the game is asked to end before it is found. Dropped runs stay in the store too, so it
/// is a guess, and only a whole run counts.
std::string LatestRunKey() {
    // Finding a start time costs a fraction of reading a whole run, and there may be a run for each second of the day:
    // so only start times are read at first, and then whole runs from the latest down, until one is whole.
    std::vector<std::pair<std::string, std::string>> starts;
    Preferences& store = Service<Preferences>();
    store.ForEachText(kRunKeyPattern, kMaxRecordBytes, [&starts](const std::string& key, const std::string& text) {
        starts.emplace_back(RecordJson::FindString(text, "GameStartTime").value_or(""), key);
    });
    // Of runs begun at the same time, the first key is taken.
    std::ranges::stable_sort(starts, std::greater{}, &std::pair<std::string, std::string>::first);
    for (const std::string& key : starts | std::views::values) {
        if (Platform::Current().IsEndRequested()) break;
        if (ReadRun(store.GetString(key))) return key;
    }
    return {};
}

/// Whether a stored point is in the current run's layout: a point of its chapter, or a slot of a dungeon.
bool IsOnTheMap(const GamePlayer& player, int pointID, bool isInDungeon) {
    if (Table<MapRelationTable>().GetLineByPointID(player.GameLevel(), pointID, player.MapRandomIndex())) return true;
    return isInDungeon && std::ranges::any_of(Table<DuplicateRelationTable>().table,
                                              [pointID](const auto& slot) { return slot.PointID == pointID; });
}

/// The first place that the current run names and its map lacks; 0 when there is none.
int PointNotOnTheMap(const GamePlayer& player) {
    const PlayerFormatData& run = player.PlayerData();
    const auto isInDungeon = [](const MapPointPtr& point) { return point && point->IsDuplicatePoint; };
    const std::pair<int, bool> places[] = {
        {run.MapPointID, isInDungeon(run.CurPointData)},
        {run.UsingPointID, isInDungeon(run.UsingPointData)},
        {run.CurPointData ? run.CurPointData->PointID : 0, isInDungeon(run.CurPointData)},
        {run.UsingPointData ? run.UsingPointData->PointID : 0, isInDungeon(run.UsingPointData)},
        {run.DuplicateStartPoint ? run.DuplicateStartPoint->PointID : 0, false},
        {run.TranslateID, false},
    };
    for (const auto [pointID, isInDungeon] : places) {
        if (pointID != 0 && !IsOnTheMap(player, pointID, isInDungeon)) return pointID;
    }
    return 0;
}

/// The causes that the store meets, from the data folder's lock or from a write, in the player's words.
constexpr std::pair<int, const char*> kCauses[] = {
    {EWOULDBLOCK, "store_cause_held"},
    {EROFS, "store_cause_read_only"},
    {EACCES, "store_cause_denied"},
    {EPERM, "store_cause_denied"},
    {ENOSPC, "store_cause_full"},
    {EDQUOT, "store_cause_quota"},
    {EFBIG, "store_cause_size_limit"},
    {ENOTDIR, "store_cause_file_in_the_way"},
    {ENOENT, "store_cause_missing"},
    {ELOOP, "store_cause_link_loop"},
    {ENAMETOOLONG, "store_cause_long_path"},
    {EIO, "store_cause_disk_failed"},
    {EMFILE, "store_cause_too_many_files"},
    {ENFILE, "store_cause_too_many_files"},
    {ENOLCK, "store_cause_no_lock"},
    {EBUSY, "store_cause_busy"},
};

/// Why the store could not be written, in the player's words. The system's own are in the log, and in English.
std::string StoreCause(std::error_code error) {
    const auto* cause =
        std::ranges::find_if(kCauses, [&](const auto& known) { return error == static_cast<std::errc>(known.first); });
    return Localize(cause != std::end(kCauses) ? cause->second : "store_cause_other");
}

/// What the player is told of a store whose folder went and could not be held again: the notice's key and texts.
std::vector<std::string> FolderLostNotice(std::error_code error, const std::filesystem::path& file) {
    if (FolderLock::IsHeldElsewhere(error)) return {"store_held_elsewhere", file.string()};
    return {"store_folder_lost", file.string(), StoreCause(error)};
}

/// The keys of the notice and of the cause that tell what stands where the store's file should be.
std::pair<const char*, const char*> RefusalKeys(Preferences::Refusal what) {
    switch (what) {
        case Preferences::Refusal::Folder: return {"store_refused_folder", "store_cause_refused_folder"};
        case Preferences::Refusal::BrokenLink: return {"store_refused_broken_link", "store_cause_refused_broken_link"};
        case Preferences::Refusal::LinkLoop: return {"store_refused_link_loop", "store_cause_refused_link_loop"};
        default: return {"store_refused", "store_cause_refused"};
    }
}

/// The toast of a save that failed, with its cause.
std::string SaveFailure(const Preferences& store) {
    if (!store.RefusedFile().empty())
        return Localize("save_failed_because", Localize(RefusalKeys(store.RefusedAs()).second));
    if (const std::error_code lost = store.FolderLost()) return Localize("save_failed_because", StoreCause(lost));
    return Localize("save_failed_because", StoreCause(store.WriteTrouble()));
}

}  // namespace

GameFormatData& GamePlayer::GameData() { return Require(mGameData, "profile"); }
const GameFormatData& GamePlayer::GameData() const { return Require(mGameData, "profile"); }
PlayerFormatData& GamePlayer::PlayerData() { return Require(mPlayerData, "run"); }
const PlayerFormatData& GamePlayer::PlayerData() const { return Require(mPlayerData, "run"); }

bool GamePlayer::HasStoredRun() const { return !GameData().PlayerData.value_or("").empty(); }

std::string GamePlayer::LastSaved(const std::string& key) const {
    const auto unwritten = mUnwritten.find(key);
    return unwritten != mUnwritten.end() ? unwritten->second : Service<Preferences>().GetString(key);
}

bool GamePlayer::IsTooLargeToRead(const std::string& key) const {
    return !mUnwritten.contains(key) && Service<Preferences>().SizeOf(key) > kMaxRecordBytes;
}

void GamePlayer::LoadGameData() {
    if (std::exchange(mIsPractice, false)) mPlayerData.reset();

    const Preferences& store = Service<Preferences>();
    if (!store.SetAsideAs().empty() && !std::exchange(mIsSetAsideTold, true)) {
        mStoreNotices.push_back({"store_set_aside", store.SetAsideAs().string()});
    }
    if (!store.RefusedFile().empty() && !std::exchange(mIsSetAsideTold, true)) {
        mStoreNotices.push_back({RefusalKeys(store.RefusedAs()).first, store.RefusedFile().string()});
    }
    const std::string untold = UntoldKeptAside();
    const bool isTooLarge = IsTooLargeToRead(GameDataKey);
    const std::string text = isTooLarge ? std::string() : LastSaved(GameDataKey);
    std::string keptAs = isTooLarge ? KeepAsideUnread(GameDataKey) : std::string();
    // A value stored empty or of another kind (null, a number, a blob) reads as no text, as a first launch does, and
    // the new profile would replace it. The game never stores a profile so.
    if (const std::string kind = text.empty() && !isTooLarge ? store.KindOf(GameDataKey) : std::string();
        !kind.empty()) {
        const std::string why =
            kind == "text" ? "is stored as empty text" : fmt::format("is stored as {}, not as text", kind);
        keptAs = KeepAside(GameDataKey, store.GetBytes(GameDataKey).value_or(""), why, true);
    }
    mGameData = ReadProfile(text, keptAs);
    // Replaced now, or by a game that ended before it told so.
    const bool isUntoldProfile = untold.starts_with(SpareKey(GameDataKey, {}));
    const bool isReplaced = keptAs.empty() ? isUntoldProfile : !mGameData;
    if (keptAs.empty()) keptAs = isUntoldProfile ? untold : "";
    if (!isReplaced) {
        TellKeptAside("store_profile_kept", keptAs);
    } else {
        // With the profile goes the only key to its run.
        TellKeptAside("store_profile_replaced", keptAs);
        if (const std::string run = LatestRunKey(); !run.empty()) {
            TellKeptAside("store_run_unowned",
                          KeepAside(run, LastSaved(run), "is a run of a profile that could not be read", true));
        }
    }
    if (!isUntoldProfile) TellKeptAside("store_run_kept", untold);
    if (!mGameData) {
        mGameData = BlankProfile();
        mGameData->NewSoulAwardNum = Table<ConstantTable>().GetParam(ConstantTable::NewcomerSoulAwards);
        mTarotManager->CleanData();
    }
    if (mGameData->CreateAccountTime > 0) return;
    mGameData->CreateAccountTime = WallClock::UnixSeconds();
    SaveGameData();
}

bool GamePlayer::LoadPlayerData() { return HasStoredRun() && InternalLoadPlayerData(*GameData().PlayerData); }

bool GamePlayer::InternalLoadPlayerData(const std::string& key) {
    const bool isTooLarge = IsTooLargeToRead(key);
    const std::string text = isTooLarge ? std::string() : LastSaved(key);
    if (text.empty() && !isTooLarge) return false;

    mPlayerData = isTooLarge ? std::nullopt : ReadRun(text);
    mIsPractice = false;
    IsRunPassed = false;
    IsBabelTowerBattle = false;
    // The layout is read through the run itself (its seed, its day), so the run is checked once it is current.
    if (const int missing = mPlayerData ? PointNotOnTheMap(*this) : 0) {
        Log::Error("GamePlayer: the stored run stands on point {}, which its chapter's map does not have", missing);
        mPlayerData.reset();
    }
    if (!mPlayerData) {
        TellKeptAside("store_run_kept", isTooLarge ? KeepAsideUnread(key) : KeepAside(key, text));
        return false;
    }
    RefreshPlayerData();
    return true;
}

void GamePlayer::RefreshPlayerData() {
    UpdateHP();
    MaxHP.Set(GetMaxHP());
    UpdateCardPile();
    UpdateSP();
    UpdateGold();
    UpdateJudgmentDay();
}

void GamePlayer::LoadTarotData() {
    const std::string& text = GameData().TarotPileDataJson;
    if (text.empty()) return;
    try {
        mTarotManager->RefreshDict(TarotList::FromJson(text).ToDictionary());
    } catch (const std::exception&) {
        TellKeptAside("store_profile_kept", KeepAside("TarotPileDataJson", text));
    }
}

void GamePlayer::TellKeptAside(const char* noticeKey, const std::string& keptAs) {
    if (!keptAs.empty()) mStoreNotices.push_back({noticeKey, Service<Preferences>().File().string(), keptAs});
}

std::vector<std::string> GamePlayer::TakeStoreNotices() {
    if (Preferences& store = Service<Preferences>(); store.HasKey(kUntoldKey)) store.DeleteKey(kUntoldKey);
    std::vector<std::string> told;
    for (const std::vector<std::string>& notice : std::exchange(mStoreNotices, {}))
        told.push_back(Localize(notice[0], notice[1], notice.size() > 2 ? notice[2] : std::string()));
    return told;
}

void GamePlayer::SaveGameData() {
    if (DuplicateChallengeWinPoint > 0 && HasRun()) {
        std::vector<int>& challenged = ListDuplicateChallengedPoint();
        if (!std::ranges::count(challenged, DuplicateChallengeWinPoint))
            challenged.push_back(DuplicateChallengeWinPoint);
    }
    SavePlayerData();
}

void GamePlayer::SavePlayerData() {
    if (!mGameData) return;
    if (!mTarotManager->TarotDict().Empty())
        mGameData->TarotPileDataJson = TarotList(mTarotManager->TarotDict()).ToJson();

    mUnwritten[GameDataKey] = RecordJson::Dump(RecordJson::Write(*mGameData));
    if (HasStoredRun() && HasRun() && !mIsPractice)
        mUnwritten[*mGameData->PlayerData] = RecordJson::Dump(RecordJson::Write(*mPlayerData));
    WriteOut();
}

void GamePlayer::WriteOut() {
    Preferences& store = Service<Preferences>();
    const bool written = store.Transaction([&] {
        for (const auto& [key, text] : mUnwritten) store.SetString(key, text);
    });
    if (store.TakeMadeAgain()) mStoreNotices.push_back({"store_made_again", store.File().string()});
    if (const std::error_code lost = store.TakeFolderLost())
        mStoreNotices.push_back(FolderLostNotice(lost, store.File()));
    if (written) return mUnwritten.clear();
    ShowToast(SaveFailure(store), 2);
}

void GamePlayer::SaveWhetherSound() {
    SaveProfileField([this](GameFormatData& stored) { stored.WhetherSound = WhetherSound(); });
}

void GamePlayer::SaveHourglass() {
    SaveProfileField([this](GameFormatData& stored) { stored.Hourglass = GameData().Hourglass; });
}

void GamePlayer::SaveProfileField(const std::function<void(GameFormatData&)>& write) {
    std::string keptAs;
    std::optional<GameFormatData> stored = ReadProfile(LastSaved(GameDataKey), keptAs);
    if (!stored) return SaveGameData();
    write(*stored);
    mUnwritten[GameDataKey] = RecordJson::Dump(RecordJson::Write(*stored));
    WriteOut();
}

void GamePlayer::CleanPlayerData() {
    if (mIsPractice || !HasStoredRun()) return;
    if (const auto& resetMapCache = Service<GamePlayerHooks>().resetMapCache) resetMapCache();
    GameData().PlayerData.reset();
    IsCleanOldMapWindow = true;
    DuplicateChallengeWinPoint = 0;
    SaveGameData();
}

void GamePlayer::CleanLocalData() {
    CleanPlayerData();
    mGameData = BlankProfile();
    mTarotManager->CleanData();
    SavePlayerData();
    ServerDefine::SaveAccount("");
}

}  // namespace dusk
