/*
 * Checks the tarot collection through the player's real manager: which cards are still to be
 * gained, what draws and battle offers return, and what a saved collection gives to a later run.
 * The fixture loads game data before each test body. Cards enter through AddIntoTarotCards, and
 * later draws and offers follow from what is held.
 */
#include "player/state/TarotManager.h"

#include "framework/core/Random.h"
#include "support/models/PlayerTest.h"

namespace dusk {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::UnorderedElementsAre;

class TarotManagerTest : public PlayerTest {
protected:
    TarotManagerTest() { Player().LoadGameData(); }
    static TarotManager& Tarots() { return Player().tarotManager(); }
};

TEST_F(TarotManagerTest, DrawsUnlockAllThenUpgradeAllThenGiveNothing) {
    for (const auto& phase : {std::vector{101, 102}, std::vector{201, 202}}) {
        // The order of this pool is fixed, but a draw may shuffle it. Drawing 2 from a pool of 2
        // must return both cards, so no seed is needed: 101 and 102 first, then 201 and 202.
        EXPECT_EQ(Tarots().GetUnActiveTarotCardIDs(), phase);
        const std::vector<int> drawn = Tarots().OutsideTarotByProbility(2, TarotRole::RoleA);
        EXPECT_THAT(drawn, testing::UnorderedElementsAreArray(phase));
        Tarots().AddIntoTarotCards(drawn);
        EXPECT_THAT(Tarots().GetUnActiveLowerTarotCardIDs(), IsEmpty());
    }
    EXPECT_THAT(Tarots().OutsideTarotByProbility(1, TarotRole::RoleA), IsEmpty());
}

TEST_F(TarotManagerTest, TheCollectionSurvivesARestartAndImprovesNewRuns) {
    Tarots().AddIntoTarotCards({101, 102, 202});
    Player().SaveGameData();
    Restart();
    // The counts expected next match the three saved cards, not these two entries.
    Tarots().RefreshDict({{99, 1}, {1, 201}});
    EXPECT_EQ(Tarots().LowTarotCount(), 2);
    EXPECT_EQ(Tarots().HightTarotCount(), 1);

    Player().InitPlayerData(kOccupation);
    EXPECT_EQ(Player().TarotRewardLv(), 2);
    EXPECT_EQ(Player().HP.Value(), 150);
    EXPECT_THAT(Player().GameData().TarotArtifactList, ElementsAre(1, 3));
}

TEST_F(TarotManagerTest, OffersLeadWithACommonTarotAndShowHeldCards) {
    Tarots().AddIntoTarotCards({101, 201});
    for (int seed = 1; seed < 20; ++seed) {
        Util::SetRandomSeed(seed);
        const std::vector<int> offers = Tarots().BattleFirstTarotByProbability();
        // Asserted, since offers[0] is out of range on an empty result. Holding 201 puts it in the
        // offer in place of 101.
        ASSERT_THAT(offers, UnorderedElementsAre(103, 201, 102));
        EXPECT_EQ(offers[0], 103);
    }
    // Asking for 5 yields just the three available cards, without repeats.
    EXPECT_THAT(Tarots().BattleTarotByProbability(5, TarotRole::RoleA), UnorderedElementsAre(103, 201, 102));
    for (int card : {103, 201}) EXPECT_TRUE(Tarots().IsContainTarot(card));
    for (int card : {101, 102, 10}) EXPECT_FALSE(Tarots().IsContainTarot(card));
}

}  // namespace
}  // namespace dusk
