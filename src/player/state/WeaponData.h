#pragma once

#include "tables/TriggerEnum.h"

#include <boost/describe/class.hpp>
#include <span>

namespace dusk {

/// How an artifact fires: the values of the table's `Trigger` column and the bits of a trigger mask.
struct WeaponTriggerEnum {
    static constexpr int BattleStart = 1;
    static constexpr int AccumFull = 2;
};

/// One carried artifact. A plain value: copying it clones it.
struct WeaponData {
    static constexpr int Unlimited = -1;

    int ID = 0;
    int LeftTime = 0;               ///< Uses left: `Unlimited`, or 0 when used up.
    int chargedTime = 0;            ///< The charge counter.
    bool TriggerAnimation = false;  ///< Set when it fires; its slot view plays a punch and clears it.
    bool weaponCharged = false;     ///< Set when the charge changes; its slot view redraws and clears it.
    bool IsHide = false;

    WeaponData() = default;
    /// A fresh artifact as its table line describes it.
    explicit WeaponData(int id);

    bool IsActive() const { return LeftTime != 0; }
    /// Whether firing adds a buffer to either side.
    bool HasBattleEffect() const;
    /// Whether it is offered for firing under a mask of `WeaponTriggerEnum` bits.
    bool CanTrigger(int mask) const;
    /// The test made when the firing runs. Spends a full charge.
    bool Trigger();
    /// Counts a moment: it may spend uses, and may add a charge.
    void TriggerWeapon(TriggerEnum trigger);
};
BOOST_DESCRIBE_STRUCT(WeaponData, (), (ID, LeftTime, chargedTime, TriggerAnimation, weaponCharged, IsHide))

namespace Util {
/// What the artifacts that are not used up add to an attribute.
int GetArtifactProperty(int attribute, std::span<const WeaponData> artifacts);
}  // namespace Util

}  // namespace dusk
