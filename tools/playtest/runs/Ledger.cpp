/*
 * Reads the saved profile and run back from the preferences whenever their text has changed, and
 * logs a fault when the step from the last reading breaks a rule of the game's bookkeeping. Audit
 * drives it: it refreshes the store first, which compares old with new, and then looks at where
 * the live game stands. Places that a save has recorded as played gather in mPlayed; a visit home
 * copies them to mClosed, and starting one of those again is a fault. A save that belongs to
 * another run empties both sets.
 */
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
    // Points inside a dungeon are told apart by the point where that dungeon starts, so equal
    // point IDs in two dungeons do not clash. The day counts in chapter 3 alone and is 0
    // elsewhere, as in "chapter 2 day 0 dungeon 0 point 7".
    const bool inDungeon = run.UsingPointData && run.UsingPointData->IsDuplicatePoint && run.DuplicateStartPoint;
    return fmt::format("chapter {} day {} dungeon {} point {}", run.GameLevel, run.GameLevel == 3 ? run.GameDay : 0,
                       inDungeon ? run.DuplicateStartPoint->PointID : 0, run.UsingPointID);
}

bool IsNight(const PlayerFormatData& run) { return run.UsingPointData && run.UsingPointData->IsDuplicateEndPoint; }

// A point is finished once the current point has caught up with the one in use. The IDs alone are
// not enough: both must also lie inside a dungeon, or both outside.
bool HasFinishedPoint(const PlayerFormatData& run) {
    return run.UsingPointData && !IsNight(run) && run.CurPointData && run.MapPointID == run.UsingPointID &&
           run.CurPointData->IsDuplicatePoint == run.UsingPointData->IsDuplicatePoint;
}

/// What a point can give or take. HP is left out: a battle's wounds are kept on purpose.
auto Holdings(const PlayerFormatData& run) {
    // Reduced to ID and count, so that a change in another field of an item or bonus is not taken
    // for a gain.
    std::vector<std::pair<int, int>> items, bonuses;
    for (const ItemData& item : run.PropItems) items.emplace_back(item.ID, item.number);
    for (const PropertyConfig& bonus : run.Properties) bonuses.emplace_back(bonus.ID, bonus.Num);
    return std::tuple(run.Gold, run.CardPileList, run.ArtifactIDList, items, bonuses, run.Exp, run.Level, run.TotalHP,
                      run.Sp, run.Strength, run.Agility, run.Intelligence, run.Subsistence, run.Charm, run.Luck,
                      run.SelectEventAStoryIndex);
}

std::vector<int> SpentOptions(const PlayerFormatData& run) {
    return run.UsingPointData ? run.UsingPointData->eventSelectTipOptions : std::vector<int>{};
}

/// Whether `after` keeps a change from a point that it records neither as finished nor as one more option spent, so
/// that playing the point again would repeat it.
bool KeepsLooseGains(const PlayerFormatData& before, const PlayerFormatData& after) {
    // At a new point, a change is loose when no option is spent there. At the same point the count
    // of spent options must have grown: from 1 to 2 covers the change, from 1 to 1 does not.
    if (!after.UsingPointData || Holdings(before) == Holdings(after)) return false;
    if (before.UsingPointID != after.UsingPointID) return SpentOptions(after).empty();
    return SpentOptions(after).size() <= SpentOptions(before).size();
}

/// What the profile gains and spends outside a run must move together, in one save.
void CompareProfiles(const GameFormatData& before, const GameFormatData& after) {
    // A changed AdFreeTime stands for a watched video, and IsHomePageGift leaving 1 for a claimed
    // gift.
    const bool watched = after.AdFreeTime != before.AdFreeTime;
    const bool drew = after.TarotDrawTimes > before.TarotDrawTimes;
    const bool gift = before.IsHomePageGift == 1 && after.IsHomePageGift != 1;
    if (after.Hourglass > before.Hourglass && !watched && !gift)
        Log::Fault("hourglasses were paid by no video and no gift");
    if (watched && after.Hourglass <= before.Hourglass) Log::Fault("a video's cool-down was saved without its payout");
    if (gift && (after.Hourglass <= before.Hourglass || after.NewSoulAwardNum <= before.NewSoulAwardNum))
        Log::Fault("the gift was saved as claimed without its awards");
    // This works both ways: a draw without a changed pile is a fault, and so is a changed pile
    // without a draw.
    if (drew != (after.TarotPileDataJson != before.TarotPileDataJson))
        Log::Fault("a tarot draw and its card were not saved together");
    if (drew && after.Crystal >= before.Crystal && after.Hourglass >= before.Hourglass)
        Log::Fault("a tarot was drawn for nothing");
    if (after.Crystal < before.Crystal && !drew) Log::Fault("crystals were spent on no draw");
}

}  // namespace

void Ledger::Audit() {
    // Must come first: Compare credits a saved kill to mBattlefield and asks mInBattle, and both
    // still have to describe the previous call, even if the battle window has closed since.
    ReadStore();
    const GamePlayer& player = GamePlayer::Instance();
    if (!mRun || !player.HasRun() || player.IsPractice()) return;
    if (IsWindowOpen("MainUI")) {
        // Only a visit home closes places. Until then a place may be recorded as played while it
        // is still on screen, without a fault.
        mClosed = mPlayed;
        mInBattle = false;
        return CheckLoadedRun();
    }
    const std::string place = player.IsBabelTowerBattle ? "the tower" : PlaceOf(player.PlayerData());
    // Only as it begins, since a night's victory moves the day on.
    const bool inBattle = IsWindowOpen("BattleUI");
    // The exchange stores the new state and yields the old one, so this is true only on the call
    // that first sees the battle window open.
    const bool battleBegins = !std::exchange(mInBattle, inBattle) && inBattle;
    if (battleBegins) mBattlefield = place;
    // Erasing the place keeps a replay from being logged again on each later call, until the next
    // visit home copies mPlayed anew.
    if ((battleBegins || IsWindowOpen("EventSelectTipUI")) && mClosed.erase(place))
        Log::Fault("{} was saved as played, and is played again", place);
}

void Ledger::ReadStore() {
    const Preferences& store = Service<Preferences>();
    const std::string profileText = store.GetString(GamePlayer::GameDataKey);
    const auto profile = profileText == mProfileText ? mProfile : Read<GameFormatData>(profileText);
    if (!profile) return;
    // The profile holds the key under which its run is stored; without one, the run's text is
    // empty and reads as no run.
    const std::string runText = profile->PlayerData ? store.GetString(*profile->PlayerData) : "";
    if (profileText == mProfileText && runText == mRunText) return;

    const auto run = Read<PlayerFormatData>(runText);
    // The first reading has nothing to be compared with. Compare needs the old state in the
    // members and the new one in its arguments, so the members are replaced only afterwards.
    if (mProfile) Compare(*profile, run);
    std::tie(mProfileText, mRunText, mProfile, mRun) = std::tie(profileText, runText, profile, run);
}

void Ledger::Compare(const GameFormatData& profile, const std::optional<PlayerFormatData>& run) {
    CompareProfiles(*mProfile, profile);
    const bool sameRun = run && mRun && profile.GameTimes == mProfile->GameTimes;
    // Crystals may rise only when a stored run disappears in the same step.
    if (profile.Crystal > mProfile->Crystal && (!mRun || run))
        Log::Fault("crystals were paid, but not by the save that ends a run");
    // If the live game already counts another run than the old profile did, the old run was
    // replaced by a new one and is owed no payment.
    const bool beganAnew = GamePlayer::Instance().GameTimes() != mProfile->GameTimes;
    if (mRun && !run && !beganAnew && mRun->MonsterKilled > 0 && profile.Crystal <= mProfile->Crystal)
        Log::Fault("the saved run is gone, and was not paid for");
    if (!sameRun) {
        mPlayed.clear();
        return mClosed.clear();
    }
    // The tie compares the chapter first, so chapter 2 day 1 after chapter 1 day 5 is progress.
    if (std::tie(run->GameLevel, run->GameDay) < std::tie(mRun->GameLevel, mRun->GameDay) ||
        run->MonsterKilled < mRun->MonsterKilled || run->Level < mRun->Level)
        Log::Fault("the saved run went back from {} to {}", PlaceOf(*mRun), PlaceOf(*run));
    const auto played = [this](const std::string& place, std::string_view why) {
        if (mPlayed.insert(place).second) Log::Debug("the ledger counts {} as played: {}", place, why);
    };
    if (run->MonsterKilled > mRun->MonsterKilled) played(mBattlefield, "a kill was saved");
    // Gains are held against a point only while a battle or an event is on; changes saved
    // elsewhere do not mark it as played.
    const bool isInPlay = mInBattle || IsWindowOpen("EventSelectTipUI");
    if (HasFinishedPoint(*run)) played(PlaceOf(*run), "it was saved as finished");
    if (isInPlay && !IsNight(*run) && KeepsLooseGains(*mRun, *run)) played(PlaceOf(*run), "a save kept its gains");
}

void Ledger::CheckLoadedRun() const {
    // Writes the live run out again and compares the text, which relies on Audit having just
    // refreshed mRunText.
    if (RecordJson::Dump(RecordJson::Write(GamePlayer::Instance().PlayerData())) != mRunText &&
        GamePlayer::Instance().HasStoredRun())
        Log::Fault("the run that is offered is not the one that was saved");
}

}  // namespace dusk
