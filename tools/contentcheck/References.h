#pragma once

#include "contentcheck/Content.h"
#include "tables/ReadRecord.h"

// What rows point at, and the checks of such pointers that several areas share.
namespace dusk::check {

inline constexpr Target kCard{"CardInfoTable", "id"};
inline constexpr Target kFunction{"CardFunctionsTable", "id"};
inline constexpr Target kCardPool{"CardClassifyTable", "ID"};
inline constexpr Target kCardLibrary{"CardLibraryOccTable", "ID"};
inline constexpr Target kArtifact{"ArtifactTable", "ID"};
inline constexpr Target kArtifactPool{"ArtifactSortTable", "ID"};
inline constexpr Target kArtifactList{"GetArtifactListTable", "ID"};
inline constexpr Target kBuffer{"BuffInfoTable", "id"};
inline constexpr Target kItem{"ItemTable", "id"};
inline constexpr Target kProperties{"PropertyTable", "AttrID"};
inline constexpr Target kMonster{"MonsterTable", "ID"};
inline constexpr Target kMonsterEvent{"MonsterEventTable", "ID"};
inline constexpr Target kModel{"ModelResourceTable", "ID"};
inline constexpr Target kScene{"SceneConfigTable", "ID"};
inline constexpr Target kGather{"RandomDivinationTable", "GatherID"};
inline constexpr Target kTextGroup{"EventTextTable", "TextID"};
inline constexpr Target kChoiceGroup{"ApleSelectsTable", "ID"};

/// The hero's attribute set, and the pool that is the starting deck.
inline constexpr int kHero = 1000001;
/// The number of main points in the first two chapters, which the run's progress counts on.
inline constexpr std::array kChapterLengths = {15, 16};
/// The `TipsType` of a tarot's card.
inline constexpr int kTarotCard = 4;
inline constexpr int kWhole = 10000;

/// The outcome types that the divination page and the victory window take.
inline constexpr std::array kRewardOutcomes = {1, 2, 4, 5, 6, 7, 9, 10, 11, 13, 14, 15, 16};
/// Those and the card services, which only a soul and a choice event take in full.
inline constexpr std::array kSoulOutcomes = {1, 2, 4, 5, 6, 7, 9, 10, 11, 13, 14, 15, 16, 101, 102, 103, 104, 105, 106};

/// Library `id` can deal `number` cards, even if all come from one pool.
void NeedCardDeal(const Row& row, std::string_view column, int id, int number);
/// List `id` holds `number` artifacts.
void NeedArtifactDeal(const Row& row, std::string_view column, int id, int number);
/// Gather `id` exists, and its receiver takes every outcome in it.
void NeedGather(const Row& row, std::string_view column, int id, std::span<const int> taken = kRewardOutcomes);
/// The row of monster event `id` at a point level.
const Row* NeedFight(const Row& row, std::string_view column, int id, int pointLevel);
/// What the parameters of an outcome name exists.
void CheckOutcome(const Row& row, std::string_view type, std::string_view first, std::string_view second);
/// No weight is negative, and one is positive.
void CheckWeights(const Rows& group, std::string_view column);
/// The cell is 0 or an `AttrEnum`.
void CheckAttribute(const Row& row, std::string_view column);

/// One action of a card function, with a condition on HP around it taken off.
struct Action {
    int id = 0;
    std::string idColumn;
    int firstParam = 0;

    /// The column of parameter `n`, from 1.
    std::string Param(int n) const { return Numbered("param", firstParam + n - 1); }
};
std::vector<Action> ActionsOf(const Row& function);

}  // namespace dusk::check
