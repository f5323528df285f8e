/*
 * Works out which event options the current run has opened, from its active artifacts and its
 * attribute totals, and shows tutorial topics. The unlock list is built anew at each call and
 * never stored, so a lost artifact takes its unlocks with it.
 */
#include "engine/core/Services.h"
#include "player/state/GamePlayer.h"
#include "tables/ArtifactTables.h"
#include "tables/Extend/AdventureUnlockedTable.Extend.h"
#include "tables/PropertyTables.h"

#include <algorithm>

namespace dusk {

// Numbers 1 to 10 are open without a look at the run: 10 passes, while 11 needs an entry with the
// same type and number. 0 is looked up too, as attribute unlocks carry it.
bool GamePlayer::IsEventUnLock(EventEnum type, int funcID) const {
    constexpr int LastOpenOption = 10;
    if (funcID >= 1 && funcID <= LastOpenOption) return true;
    return std::ranges::count(GetEventUnLockList(), EventLock{type, funcID}) > 0;
}

std::vector<EventLock> GamePlayer::GetEventUnLockList() const {
    std::vector<EventLock> unlocks = GetArtifactUnLockList();
    std::ranges::copy(GetAttrUnLockList(), std::back_inserter(unlocks));
    return unlocks;
}

std::vector<EventLock> GamePlayer::GetArtifactUnLockList() const {
    std::vector<EventLock> unlocks;
    for (const WeaponData& artifact : PlayerData().ArtifactList) {
        // An artifact whose ID has no table line adds nothing.
        const auto* line = Table<ArtifactTable>().GetLineByID(artifact.ID);
        if (artifact.IsActive() && line && line->UnlockType != 0)
            unlocks.push_back({static_cast<EventEnum>(line->UnlockType), line->UnlockParam});
    }
    return unlocks;
}

std::vector<EventLock> GamePlayer::GetAttrUnLockList() const {
    constexpr int UnlocksEvent = 1;
    std::vector<EventLock> unlocks;
    for (int id = static_cast<int>(AttrEnum::Power); id <= static_cast<int>(AttrEnum::Lucky); ++id)
        for (const auto* line : Table<AttributeFuncTable>().GetLineByProperty(id, GetTotalProperty(id)))
            if (line->UnlockFuncType == UnlocksEvent) unlocks.push_back({static_cast<EventEnum>(line->Param1), 0});
    return unlocks;
}

int GamePlayer::GetEventParam(EventEnum type, int funcID) const {
    const auto* line = Table<AdventureUnlockedTable>().GetLineByEventTypeAndFuncID(type, funcID);
    return line ? line->Param : 0;
}

void GamePlayer::CheckGuide(GuideTopic topic) {
    std::vector<int>& seen = GameData().mListGuide;
    if (std::ranges::count(seen, static_cast<int>(topic))) return;
    // Recorded before the hook runs, so the same topic asked for again from within it returns
    // early.
    if (topic != GuideTopic::Setting) seen.push_back(static_cast<int>(topic));
    if (const auto& showGuide = Service<GamePlayerHooks>().showGuide) showGuide(topic);
    // Writes just this list into the last saved profile, so other unsaved changes stay out of the
    // store.
    SaveProfileField([&seen](GameFormatData& stored) { stored.mListGuide = seen; });
}

}  // namespace dusk
