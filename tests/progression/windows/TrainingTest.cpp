/*
 * Fights in the training room and shows that practice leaves the stored run and the profile alone.
 * SetUp() stores a run, takes a snapshot and opens the room; the tests win, lose, restart or
 * leave; TearDown() compares. A test must therefore end where the room's back button can be
 * reached.
 */
#include "battle/rules/GameController.h"
#include "engine/ui/Toggle.h"
#include "playtest/Battle.h"
#include "playtest/Map.h"
#include "support/driver/HomeTest.h"

namespace dusk {
namespace {

/// Enters the training room while a run in Greece is stored, and checks at the end that nothing has touched it.
class TrainingTest : public HomeTest {
protected:
    using Snapshot = std::tuple<std::optional<std::string>, int, int, int, int, int, int>;

    static Snapshot Record() {
        const GameFormatData& profile = Player().GameData();
        return std::tuple(profile.PlayerData, profile.GameTimes, profile.Crystal, profile.Hourglass,
                          Player().GameLevel(), Player().Gold.Value(), Player().HP.Value());
    }

    void SetUp() override {
        Start();
        // The extra gold gives the stored run a value that a fresh run would not have by chance.
        JumpToChapter(*this, 2, [] { Player().AddGold(123); });
        Launch();
        // Taken after a restart, so it holds what the store gives back.
        mBefore = Record();
        Tap("BtnTrainRoom");
    }
    void TearDown() override {
        Tap("TrainningSelectUI/BtnBack");
        EnterHome(*this);
        EXPECT_FALSE(Player().IsPractice());
        // Compared twice: here against the values in memory, and after the launch against those
        // that were stored.
        EXPECT_EQ(Record(), mBefore);
        Launch();
        EXPECT_EQ(Record(), mBefore);
    }

    void Fight(int monsterID) {
        // The room's entries are named by their monster's id.
        Tap(fmt::format("TrainningSelectUI/{}", monsterID));
        Tap("BtnStartTrainning");
        UntilBattle(monsterID);
    }
    void UntilBattle(int monsterID) {
        Wait(3);
        UntilHeroTurn(*this);
        EXPECT_EQ(CurrentBattle()->MonsterID(), monsterID);
    }

private:
    Snapshot mBefore;
};

TEST_F(TrainingTest, NothingStartsWithoutAChoice) {
    Tap("BtnStartTrainning");
    Wait(3);
    EXPECT_TRUE(IsWindowOpen("TrainningSelectUI"));
}

TEST_F(TrainingTest, AWinReturnsWithTheMonsterStillChosen) {
    Fight(101);
    FightOn(*this);
    Tap("BtnOnClick");
    Reach("BtnStartTrainning");
    // The choice must outlast the fight, so that the same monster can be fought again directly.
    EXPECT_TRUE(FindNode("TrainningSelectUI/101")->GetComponent<Toggle>()->IsOn());
}

TEST_F(TrainingTest, ALossMayBeFoughtAgainForNothing) {
    Fight(309);
    StandIdle(*this);
    Tap("BtnReChallenge");
    UntilBattle(309);
    // The second defeat is left by the other button, which leads back to the room for TearDown().
    StandIdle(*this);
    Tap("BtnExitGame");
}

TEST_F(TrainingTest, ThePauseWindowRestartsAndLeavesForTheRoom) {
    Fight(201);
    Tap("BtnExit");
    Tap("BtnReBattle");
    UntilBattle(201);
    Tap("BtnExit");
    Tap("BtnTmpExit");
}

}  // namespace
}  // namespace dusk
