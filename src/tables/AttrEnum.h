#pragma once

namespace dusk {

/// Attribute ids, as the `prop` columns of artifacts and buffers hold them.
/// 201 to 206 belong to the run and have no effect in battle.
enum class AttrEnum : int {
    None = 0,
    MaxHP = 101,
    MaxSP = 102,
    Power = 201,
    Agility = 202,
    Intelligence = 203,
    Survival = 204,
    Charm = 205,
    Lucky = 206,
    Attack = 301,
    Block = 302,
    CoefAttack = 303,
    CoefHit = 304,
    CoefVulner = 305,
    CoefBlock = 306,
    DrawCard = 307,
    HealPowerup = 309,
    SuckBlood = 311,
    InVulner = 1010,
    CanAddDeBuffer = 1020,
    CanUseAttack = 1030,
    CanUseSkill = 1031,
    CanUsePower = 1032,
    MinHP = 1041,
    PlaySpeed = 1060,
    SkillDisablePercent = 1071,
    StealGold = 1080,
    ClearBlock = 1110,
    DiscardCard = 1120,
    HitMax = 1140,
};

}  // namespace dusk
