#pragma once

#include "battle/rules/CardStatus.h"
#include "battle/rules/HandCardData.h"
#include "engine/core/Math.h"

namespace dusk {

/// The card rules that the battle and every card window share.
namespace CardUtil {

inline constexpr int NoCost = 999;

// The numbers of a face come from the card's own actions, so they always show what playing it would do now.
// Only the cost can be asked of a card outside battle; the others then read 0.

/// With `calculate`, what a play would pay now; else the printed cost. -1 means all the SP there is.
int GetCostSP(const CardPtr& card, bool calculate);
/// Hits, and damage per hit.
std::pair<int, int> GetAttackTipsInfo(const CardPtr& card);
int GetBlockVal(const CardPtr& card);
int GetAddNumber(const CardPtr& card);
/// "X" for a negative cost.
std::string GetSPString(int spValue);

/// The card's own play condition.
CardStatus CardCanUse(const CardPtr& card, const PlayerData& player);

int ConvertCardTypeToBinaray(int type);
/// 0 selects every type, 5 every type but attacks.
int ConvertCardSelectTypeToBinaray(int type);
bool IsTypeSelected(int cardType, int selector);

/// The damage of one hit of base value `val`.
int CalAttackWithParams(const PlayerData& source, const PlayerData& target, int val);
int MulAttackParam(int val, int sourceCoefAttack, int targetCoefHit, bool targetInVulner, int sourceCoefVulner);

/// The card itself when it has no upgrade.
int GetCardUpgradeID(int cardID);
std::vector<int> GetCardUpgrades(std::vector<int> cardIDs);

Color GetCardGlowColor(int rarity);
/// "RRGGBBAA".
Color HexToColor(std::string_view hex);
/// A number, coloured by how it compares with its default. With `fillColor` an equal one is yellow.
std::string DynamicTextColor(int show, int def, Color high, Color low, bool fillColor);
/// Removes the colour tags.
std::string RemoveRichTag(std::string raw);

}  // namespace CardUtil

}  // namespace dusk
