/*
 * Applies the rules of an artifact's table line to the counters kept in its record.
 * `TriggerWeapon` counts moments into charge and remaining uses, `CanTrigger` tests readiness
 * without changing anything, and `Trigger` tests again when the firing runs and empties a full
 * charge.
 */
#include "player/state/WeaponData.h"

#include "tables/ArtifactTables.h"

#include <algorithm>

namespace dusk {
namespace {

/// An artifact that the table does not know does nothing.
const ArtifactTable::Line& LineOf(int id) {
    static const ArtifactTable::Line inert{};
    const auto* line = Table<ArtifactTable>().GetLineByID(id);
    return line ? *line : inert;
}

}  // namespace

WeaponData::WeaponData(int id) : ID(id), weaponCharged(true) {
    const auto& line = LineOf(id);
    // A line without a limit gets `Unlimited` and not 0, because 0 means used up.
    LeftTime = line.TriggerTime > 0 ? line.TriggerTime : Unlimited;
    IsHide = line.IsHide == 1;
}

bool WeaponData::HasBattleEffect() const {
    const auto& line = LineOf(ID);
    return line.ToSelf > 0 || line.ToEnemy > 0;
}

bool WeaponData::CanTrigger(int mask) const {
    const auto& line = LineOf(ID);
    // The mask must contain the line's own bit: a mask of 1 rejects an `AccumFull` line, as 1 & 2
    // is 0.
    if ((mask & line.Trigger) < 1) return false;
    if (line.Trigger == WeaponTriggerEnum::AccumFull) return chargedTime >= std::max(1, line.TParam2);
    return line.Trigger == WeaponTriggerEnum::BattleStart;
}

bool WeaponData::Trigger() {
    if (!HasBattleEffect() || !IsActive()) return false;
    TriggerAnimation = true;

    const auto& line = LineOf(ID);
    if (line.Trigger == WeaponTriggerEnum::AccumFull && chargedTime >= line.TParam2) {
        chargedTime = 0;
        weaponCharged = true;
        return true;
    }
    return line.Trigger == WeaponTriggerEnum::BattleStart;
}

void WeaponData::TriggerWeapon(TriggerEnum trigger) {
    const auto& line = LineOf(ID);
    const int moment = static_cast<int>(trigger);
    // `Unlimited` is negative, so it fails the first test and is never counted down.
    if (LeftTime > 0 && moment == line.TriggerType) LeftTime = std::max(0, LeftTime - line.TriggerNumber);
    if (moment == line.TParam1) {
        // The charge stops at `TParam2`: with 3 it goes 1, 2, 3 and stays there until `Trigger`
        // resets it.
        chargedTime = std::min(line.TParam2, chargedTime + 1);
        weaponCharged = true;
    }
}

int Util::GetArtifactProperty(int attribute, std::span<const WeaponData> artifacts) {
    const ArtifactTable& table = Table<ArtifactTable>();
    int sum = 0;
    for (const WeaponData& artifact : artifacts)
        if (artifact.IsActive()) sum += table.GetArtifactProperty(artifact.ID, attribute);
    return sum;
}

}  // namespace dusk
