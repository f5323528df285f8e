#pragma once

namespace dusk {

/// The moments that artifacts count, as their columns `TParam1` and `TriggerType` hold them.
/// `OpenBox`, `Camping` and `Win` happen outside battle.
enum class TriggerEnum : int {
    StartBattle = 1,
    OpenBox = 2,
    Camping = 3,
    Win = 4,
    DrawCard = 5,
    UseCard = 6,
    LoseHp = 7,
};

}  // namespace dusk
