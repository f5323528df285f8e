/*
 * Checks how battle results add to the run's counts, and which feats the settlement lists from
 * them. RecordBattle() writes to Player(), and GetSettlementResult() compares Player() with the
 * score table, so tests may also set the counts directly. The fixture puts its table in place
 * before it starts the run.
 */
#include "progression/model/GameSettlementController.h"

#include "support/models/PlayerTest.h"

namespace dusk {
namespace {

using testing::ElementsAre;

class GameSettlementControllerTest : public PlayerTest {
protected:
    GameSettlementControllerTest() {
        // Param1 is the kind of feat and Param2 its threshold. Kind 4 has two rows so that the
        // better must win, and kind 8 must never be listed.
        SetTable("GameSettlementScoreTable", R"([{"Type": 3, "Param1": 1, "Title": "none"},
            {"Type": 3, "Param1": 4, "Param2": 100, "Title": "gold"}, {"Type": 3, "Param1": 4, "Param2": 200, "Title": "hoard"},
            {"Type": 3, "Param1": 5, "Param2": 30, "Title": "hit"}, {"Type": 3, "Param1": 6, "Param2": 1, "Title": "trial"},
            {"Type": 3, "Param1": 7, "Param2": 1, "Title": "unhurt"}, {"Type": 3, "Param1": 8, "Title": "unknown"}])");
        StartRun();
    }

    static GameSettlementController& Controller() { return GameSettlementController::Instance(); }
    static std::vector<std::string> Feats() {
        std::vector<std::string> titles;
        for (const auto* row : Controller().GetSettlementResult(3)) titles.push_back(row->Title);
        return titles;
    }
};

TEST_F(GameSettlementControllerTest, OnlyAWonBattleOfAnEventCountsAKill) {
    for (const int type : {1, 1, 2, 3, 0})
        Controller().RecordBattle({.won = true, .highestDamage = 9, .monsterType = type});
    // The sixth win but not a sixth kill, as this battle belongs to no event.
    Controller().RecordBattle({.won = true});
    // A lost battle adds no kill, yet its damage and its unhurt boss count. The 5 of the next one
    // must not lower the 12.
    Controller().RecordBattle({.won = false, .highestDamage = 12, .noInjuryBoss = true, .monsterType = 3});
    Controller().RecordBattle({.won = false, .highestDamage = 5, .monsterType = 1});

    EXPECT_THAT((std::array{Player().NormalCount(), Player().EliteCount(), Player().BossCount()}),
                ElementsAre(2, 1, 2));
    EXPECT_EQ(Player().HighestDamage(), 12);
    EXPECT_EQ(Player().NoInjuryBossCount(), 1);
    EXPECT_EQ(Player().TrialDuplicateCount(), 0);
}

TEST_F(GameSettlementControllerTest, TheBestOfEachKindIsRankedByThresholdAndForgottenWithTheRun) {
    EXPECT_THAT(Feats(), ElementsAre("none"));
    Player().SetGold(199);
    EXPECT_THAT(Feats(), ElementsAre("gold"));

    // Exactly the threshold is enough, and "hoard" then replaces "gold". "trial" stays out
    // although its count reaches 1, and "none" appears only when nothing else does.
    Player().SetGold(200);
    Player().AddHighestDamage(30);
    Player().AddTrialDuplicateCount(1);
    Player().AddNoInjuryBossCount(1);
    EXPECT_THAT(Feats(), ElementsAre("hoard", "hit", "unhurt"));

    StartRun();
    EXPECT_THAT(Feats(), ElementsAre("none"));
}

}  // namespace
}  // namespace dusk
