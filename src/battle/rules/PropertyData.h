#pragma once

#include <vector>

#include "framework/core/SerializableDictionary.h"
#include "player/state/ItemData.h"
#include "player/state/WeaponData.h"

namespace dusk {

/// The base values that a fighter is built from, and that the battle changes.
struct PropertyData {
    int NowHp = 0, MaxHp = 0, NowSp = 0, MaxSp = 0;
    int Gold = 0;
    int Strength = 0, Agility = 0, Intelligence = 0, Subsistence = 0, Charm = 0, Luck = 0;
    int attack = 0, block = 0;
    /// In ten-thousandths.
    int coef_attack = 0, coef_hit = 0, coef_vulner = 0, coef_block = 0;
    int draw_card = 0;
    int MosterKilled = 0;
    /// A monster's id.
    int ConfigID = 0;
    int hit_max = 0;
    std::vector<WeaponData> Weapons;
    std::vector<ItemData> items;
};

/// Attribute id to value, for attribute tables that an asset stores.
struct PropertyDic : SerializableDictionary<int, int> {};

}  // namespace dusk
