#pragma once

#include "framework/core/OrderedMap.h"
#include "tables/TarotTables.h"

#include <vector>

namespace dusk {

class GamePlayer;

/// The tarot collection, which outlives runs: what is unlocked and upgraded, the rules of the draws, and the collection
/// level that improves every new run. Reached through `GamePlayer::tarotManager()`. It saves nothing itself.
class TarotManager {
public:
    explicit TarotManager(GamePlayer& player) : mPlayer(player) {}

    /// Tarot id to the card held for it, in the order gained. This is what the profile stores.
    const OrderedMap<int, int>& TarotDict() const { return mTarotDict; }
    /// The artifacts of the level that `CalcCollectReward` last found.
    const std::vector<int>& TarotArtifacts() const { return mTarotArtifacts; }

    int LowTarotCount() const { return mTarotDict.Count(); }
    int HightTarotCount() const { return static_cast<int>(mUpgraded.size()); }
    int TotalTarotCount() const { return LowTarotCount() + HightTarotCount(); }
    /// Whether every collectible tarot is unlocked, so that draws now upgrade.
    bool IsCurHightTarot() const;
    /// Whether the player may pick this card: it is held, or is one that everybody starts with.
    bool IsContainTarot(int cardID) const;

    /// Merges a stored collection in, without overwriting.
    void RefreshDict(const OrderedMap<int, int>& tarotDict);
    /// Unlocks tarot `id`, or upgrades it when it is held already.
    void AddIntoTarotCard(int id, int cardID, bool isCalc);
    void AddIntoTarotCards(const std::vector<int>& cardIDs);
    void CleanData();

    /// The collection level: the id of the last reward row that is met, or 0.
    int TarotRewardLv() const;
    /// Writes the level, its property row and its artifacts into the profile.
    void CalcCollectReward();
    void UpdatePlayerAttrID();

    /// The cards that a draw outside a run can still give; empty when the collection is complete.
    std::vector<int> GetUnActiveTarotCardIDs() const;
    /// The same, but empty once draws upgrade.
    std::vector<int> GetUnActiveLowerTarotCardIDs() const;
    /// The draw outside a run. Reseeds the random source from the clock.
    std::vector<int> OutsideTarotByProbility(int needCount, TarotRole tarotRole) const;
    /// The first three offers of a reward in a run; the first is one that everybody holds.
    std::vector<int> BattleFirstTarotByProbability() const;
    /// The offers of a re-draw in a run.
    std::vector<int> BattleTarotByProbability(int needCount, TarotRole tarotRole) const;

private:
    using Line = TarotGrowthTable::Line;

    /// The card held for a tarot, or else its base card.
    int OfferedCard(const Line& line) const;
    void DrawOffers(Lines<Line> pool, int count, TarotRole role, std::vector<int>& offers) const;

    GamePlayer& mPlayer;
    OrderedMap<int, int> mTarotDict;
    std::vector<int> mUpgraded;  ///< Ids of the upgraded tarots.
    std::vector<int> mTarotArtifacts;
};

}  // namespace dusk
