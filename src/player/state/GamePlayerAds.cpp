/*
 * Counts the ad views left for an ad type and runs the cool-down after an ad-free start. The start
 * time lives in GameData and the time left is worked out from the wall clock at each step, so the
 * coroutine only publishes it. RecordAdFreeStartTime comes before StartAdFreeCountDown, which
 * reports no cool-down once the recorded start is too old.
 */
#include "player/state/GamePlayer.h"
#include "player/state/WallClock.h"
#include "tables/ConstantTable.h"

#include <algorithm>

namespace dusk {

void GamePlayer::UpdateAdLimit(const AdLimit& adLimit) { mAdLimitList[adLimit.type] = adLimit; }

int GamePlayer::GetAdLimitCountByType(ADType adType) const {
    const auto found = mAdLimitList.find(static_cast<int>(adType));
    return found == mAdLimitList.end() ? 0 : found->second.remain_count;
}

int GamePlayer::AdViewsLeft(ADType adType) const {
    // An entry with 0 left must stay 0, so the default applies only to a type that has no entry.
    if (mAdLimitList.contains(static_cast<int>(adType))) return GetAdLimitCountByType(adType);
    return Table<ConstantTable>().GetParam(ConstantTable::AdViewLimit);
}

double GamePlayer::AdFreeDiffTime() const {
    // With a cool-down of 300 begun at 1000, the clock at 1100 gives 200 and at 1400 gives -100,
    // so zero or less means it is over.
    const double coolDown = Table<ConstantTable>().GetParam(ConstantTable::AdCooldown);
    // Never longer than one cool-down, though the clock has been set back since it began.
    return std::min(coolDown, GameData().AdFreeTime + coolDown - WallClock::UnixSeconds());
}

void GamePlayer::RecordAdFreeStartTime(int hourglasses) {
    GameData().AdFreeTime = WallClock::UnixSeconds();
    AddHourglass(hourglasses);
    SaveProfileField([this](GameFormatData& stored) {
        stored.AdFreeTime = GameData().AdFreeTime;
        stored.Hourglass = GameData().Hourglass;
    });
}

GamePlayer::CountDown GamePlayer::StartAdFreeCountDown() {
    if (AdRemainTimes() <= 0) return CountDown::NoViewsLeft;
    if (AdFreeDiffTime() <= 0) return CountDown::NoCoolDown;
    // Two countdowns at once would both write AdFreeTime.
    mAdFreeCoroutine.Stop();
    mAdFreeCoroutine = StartRoutine(AdFreeCountDown());
    return CountDown::Started;
}

Routine GamePlayer::AdFreeCountDown() {
    while (AdFreeDiffTime() > 0) {
        // A double beyond the int range must not be cast, hence the cap.
        AdFreeTime.Set(static_cast<int>(std::min<double>(AdFreeDiffTime(), std::numeric_limits<int>::max())));
        co_await Seconds(1);
    }
    // The last step may have jumped over zero, as after a suspension.
    if (AdFreeTime != 0) AdFreeTime.Set(0);
}

int GamePlayer::generateADID() {
    const int id = ++GameData().accumeADID;
    SaveProfileField([this](GameFormatData& stored) { stored.accumeADID = GameData().accumeADID; });
    return id;
}

}  // namespace dusk
