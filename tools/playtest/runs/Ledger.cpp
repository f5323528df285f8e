#include "playtest/runs/Ledger.h"

#include "engine/core/Log.h"
#include "engine/core/Services.h"
#include "engine/storage/Preferences.h"
#include "player/state/GamePlayer.h"
#include "player/state/MapPointData.h"
#include "player/state/RecordJson.h"
#include "playtest/Inspect.h"

namespace dusk {
namespace {

template <class Record>
std::optional<Record> Read(const std::string& text) {
    Record record;
    if (text.empty()) return std::nullopt;
    if (!RecordJson::Read(RecordJson::Parse(text), record)) Log::Fault("a save cannot be read back");
    return record;
}

/// Names the point in use.
std::string PlaceOf(const PlayerFormatData& run) {
    const bool inDungeon = run.UsingPointData && run.UsingPointData->IsDuplicatePoint && run.DuplicateStartPoint;
    return fmt::format("chapter {} day {} dungeon {} point {}", run.GameLevel, run.GameLevel == 3 ? run.GameDay : 0,
                       inDungeon ? run.DuplicateStartPoint->PointID : 0, run.UsingPointID);
}

bool IsNight(const PlayerFormatData& run) { return run.UsingPointData && run.UsingPointData->IsDuplicateEndPoint; }

bool HasFinishedPoint(const PlayerFormatData& run) {
    return run.UsingPointData && !IsNight(run) && run.CurPointData && run.MapPointID == run.UsingPointID &&
           run.CurPointData->IsDuplicatePoint == run.UsingPointData->IsDuplicatePoint;
}

/// Whether `after` keeps something from a point that is neither finished nor marked as spent.
bool KeepsLooseGains(const PlayerFormatData& before, const PlayerFormatData& after) {
    return after.UsingPointData && after.UsingPointData->eventSelectTipOptions.empty() &&
           (after.Gold > before.Gold || after.CardPileList.size() > before.CardPileList.size() ||
            after.ArtifactList.size() > before.ArtifactList.size());
}

}  // namespace

void Ledger::Audit() {
    ReadStore();
    const GamePlayer& player = GamePlayer::Instance();
    if (!mRun || !player.HasRun() || player.IsPractice()) return;
    if (IsWindowOpen("MainUI")) {
        mClosed = mPlayed;
        mInBattle = false;
        return CheckLoadedRun();
    }
    const std::string place = player.IsBabelTowerBattle ? "the tower" : PlaceOf(player.PlayerData());
    // Only as it begins, since a night's victory moves the day on.
    const bool inBattle = IsWindowOpen("BattleUI");
    const bool battleBegins = !std::exchange(mInBattle, inBattle) && inBattle;
    if (battleBegins) mBattlefield = place;
    if ((battleBegins || IsWindowOpen("EventSelectTipUI")) && mClosed.erase(place))
        Log::Fault("{} was saved as played, and is played again", place);
}

void Ledger::ReadStore() {
    const Preferences& store = Service<Preferences>();
    const std::string profileText = store.GetString(GamePlayer::GameDataKey);
    const auto profile = profileText == mProfileText ? mProfile : Read<GameFormatData>(profileText);
    if (!profile) return;
    const std::string runText = profile->PlayerData ? store.GetString(*profile->PlayerData) : "";
    if (profileText == mProfileText && runText == mRunText) return;

    const auto run = Read<PlayerFormatData>(runText);
    if (mProfile) Compare(*profile, run);
    std::tie(mProfileText, mRunText, mProfile, mRun) = std::tie(profileText, runText, profile, run);
}

void Ledger::Compare(const GameFormatData& profile, const std::optional<PlayerFormatData>& run) {
    const bool sameRun = run && mRun && profile.GameTimes == mProfile->GameTimes;
    if (profile.Crystal > mProfile->Crystal && (!mRun || run))
        Log::Fault("crystals were paid, but not by the save that ends a run");
    const bool beganAnew = GamePlayer::Instance().GameTimes() != mProfile->GameTimes;
    if (mRun && !run && !beganAnew && mRun->MonsterKilled > 0 && profile.Crystal <= mProfile->Crystal)
        Log::Fault("the saved run is gone, and was not paid for");
    if (!sameRun) {
        mPlayed.clear();
        return mClosed.clear();
    }
    if (std::tie(run->GameLevel, run->GameDay) < std::tie(mRun->GameLevel, mRun->GameDay) ||
        run->MonsterKilled < mRun->MonsterKilled || run->Level < mRun->Level)
        Log::Fault("the saved run went back from {} to {}", PlaceOf(*mRun), PlaceOf(*run));
    if (run->MonsterKilled > mRun->MonsterKilled) mPlayed.insert(mBattlefield);
    const bool isInPlay = mInBattle || IsWindowOpen("EventSelectTipUI");
    if (HasFinishedPoint(*run) || (isInPlay && !IsNight(*run) && KeepsLooseGains(*mRun, *run)))
        mPlayed.insert(PlaceOf(*run));
}

void Ledger::CheckLoadedRun() const {
    if (RecordJson::Dump(RecordJson::Write(GamePlayer::Instance().PlayerData())) != mRunText &&
        GamePlayer::Instance().HasStoredRun())
        Log::Fault("the run that is offered is not the one that was saved");
}

}  // namespace dusk
