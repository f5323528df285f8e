/*
 * Plays small scripted battles and checks what a presenter is told to show, which results reach
 * the stage, and what a finished battle hands back to the run. RecordingStage gives the battle a
 * RecordingQueue that writes into the stage's own list, so one stage gathers the steps and results
 * of the battles a test starts. Tables and mSetup have to be filled before Start(), because the
 * battle is built from them there. Unless a run or a changed setup says otherwise, the foe starts
 * with 80 HP and the hero with 50.
 */
#include "battle/rules/BattleSettings.h"
#include "battle/rules/InstantQueue.h"
#include "player/state/GamePlayer.h"
#include "player/state/PlayerContext.h"
#include "support/models/PlayerTest.h"
#include "support/models/RulesTest.h"

namespace dusk {
namespace {

using enum BattleResultEnum;
using testing::ElementsAre;
using Steps = std::vector<std::string>;

std::string Who(const PlayerData& fighter) { return fighter.IsHero() ? "hero" : "foe"; }

/// Writes down what would be shown.
class RecordingQueue : public InstantQueue {
public:
    explicit RecordingQueue(Steps& steps) : mSteps(steps) {}

private:
    void Note(std::string step) { mSteps.push_back(std::move(step)); }
    // The suffix records where the card still is when the presenter is told. A kept card is
    // reported while it is Running and gives "keep from play"; a discarded one that has already
    // left play gives a plain "discard".
    void NotePile(std::string_view step, const CardPtr& card) {
        Note(fmt::format("{}{}", step, card->State() == CardCountry::Running ? " from play" : ""));
    }

    // These overrides don't call the base versions, so a step leaves its text in the list and
    // nothing else. Presenter calls without an override here leave no text, so an expected list
    // need not hold all that was presented.
    void PlayerCardUsing(const CardPtr&) override { Note("card"); }
    void EnemyCardUsing(const CardPtr&) override { Note("foe's card"); }
    void PlayerDrawCards(const CardPtr&) override { Note("draw"); }
    void MoveCardFromDiscardToPile(int number) override { Note(fmt::format("reshuffle {}", number)); }
    void PlayerMoveCardToDiscard(const CardPtr& card) override { NotePile("discard", card); }
    void PlayerMoveCardToStatus(const CardPtr& card) override { NotePile("keep", card); }
    void PlayerResetHandCard(const CardPtr&) override { Note("back to the hand"); }
    void PlayerAttack(PlayerData& chara, PlayerData&, int) override { Note(Who(chara) + " attacks"); }
    void PlayerBeHit(PlayerData& chara, int) override { Note(Who(chara) + " is hit"); }
    void PlayerDeatch(PlayerData& player) override { Note(Who(player) + " falls"); }
    void PlayerRevive(PlayerData& player) override { Note(Who(player) + " rises"); }
    void ChangeEnemyBlockVal(int val) override { Note(fmt::format("foe block {}", val)); }
    void UpdatePlayerHP(PlayerData& source, int val) override { Note(fmt::format("{} hp {}", Who(source), val)); }
    void UpdatePlayerSP(PlayerData& source, int val) override { Note(fmt::format("{} sp {}", Who(source), val)); }
    void ShowBoardInfo(PlayerData& player, int round) override { Note(fmt::format("{} turn {}", Who(player), round)); }
    // The words arrive as a function and are asked for at once, so the text reflects the battle at
    // this very step.
    void FlyText(PlayerData&, const std::function<std::string()>& words, TextType) override {
        Note("'" + words() + "'");
    }

    // Refers to the stage's list and is no copy, so the stage must outlive the queue.
    Steps& mSteps;
};

// Steps pile up until Shown() clears them. Results stay until a test takes them out, so a list
// such as {Lose, Win} can span two battles.
struct RecordingStage : IBattleStage {
    std::unique_ptr<IBattlePresenter> MakeQueue() override { return std::make_unique<RecordingQueue>(steps); }
    void ShowBattleOver(BattleResultEnum result) override { results.push_back(result); }

    Steps steps;
    std::vector<BattleResultEnum> results;
};

class BattleTest : public TestMachine, public RulesTest {
protected:
    // A buffer that answers its owner's death: the owner comes back with 30 HP, effect 90 marks
    // it, and the stack that did this is used up.
    static constexpr std::string_view kSecondLife = R"("when": 102, "param10": 105, "param11": 2, "param12": 3000,
        "param13": 90, "con1": 2)";

    BattleTest() {
        // Must be in place before the first Start(), since the battle is built on this stage and
        // Stage() casts to RecordingStage without a check.
        mStage = std::make_unique<RecordingStage>();
        // Goes with the share of HP that a revive gives back, in parts of 10000: a hero with 60 HP
        // returns with 30.
        SetTable("ConstantTable", R"([{"ID": 9, "Param": 5000}])");
    }

    RecordingStage& Stage() const { return static_cast<RecordingStage&>(*mStage); }
    // Clears the list first, so steps from the setup don't appear, and returns a copy that later
    // steps can't change.
    Steps Shown(const std::function<void()>& action) const {
        Stage().steps.clear();
        action();
        return Stage().steps;
    }
    void Revive() {
        mBattle->BattleOverRevive();
        HeadlessBattle::UntilHeroActs(*mBattle);
    }

    /// Starts a run whose hero has 60 HP, and a battle of it.
    GamePlayer& StartFromRun(std::string_view tested = "") {
        Start();
        Platform::Use(mPlatform);
        InstallPlayerContext();
        SetTable("PropertyTable", R"([{"AttrID": 1000001, "HP": 60, "SP": 3, "gold": 30}, {"AttrID": 1, "HP": 10}])");
        SetTable("LevelToExpTable", R"([{"Exp": 10}])");
        SetTable("ItemTable", R"([{"id": 1, "use_type": 1, "param1": 1, "param2": 4}])");
        GamePlayer& player = GamePlayer::Instance();
        player.LoadGameData();
        player.InitPlayerData(1000001);
        player.ResetItems({{.ID = 1, .number = 1}});
        BattleSettings::Instance().MonsterID = 1;
        // The player and MonsterID must be set by now, as the setup is taken from them. It stays
        // in mSetup, so a later Start() fights from this state even after a hand-back has changed
        // the player.
        mSetup = BattleSetup::FromRun();
        Start(tested);
        return player;
    }
};

TEST_F(BattleTest, ShowsACardsStepsInOrder) {
    Start();
    Foe().AddBlock(2);
    // The Strike hits for 6. The block takes 2, so 80 HP become 76, and the text shows the 4 that
    // got through.
    EXPECT_THAT(Shown([&] { Play(Deal(kStrike)); }),
                ElementsAre("hero sp 2", "card", "hero attacks", "'BLOCK_TEXT'", "foe block 0", "foe hp 76",
                            "foe is hit", "'4'", "discard"));
    Hero().SetNowSp(0);
    EXPECT_THAT(Shown([&] { Play(Deal(kStrike)); }), ElementsAre("'USE_CARD_NOT_ENOUGH_ENERG'", "back to the hand"));
    // The text shows the full 99 although just 76 HP were left. The draw finds its pile empty, so
    // the Strike discarded earlier is shuffled back first. The fall is shown last, after the
    // played card has been put away.
    EXPECT_THAT(Shown([&] { Play({{1001, 99}, {103, 1}}); }),
                ElementsAre("hero sp 0", "card", "hero attacks", "foe hp 0", "foe is hit", "'99'", "reshuffle 1",
                            "draw", "keep from play", "foe falls"));
    EXPECT_THAT(Stage().results, ElementsAre(Win));
}

TEST_F(BattleTest, ShowsARoundsStepsInOrder) {
    // With a deck of one card and a draw of one, the card held at the turn's end is discarded,
    // then shuffled back and drawn again for round 2.
    mSetup.hero.draw_card = 1;
    mSetup.deck = {kSubject};
    Start("", R"("goTrue": 1, "time3": 3, "functionID3": 2)");
    // Runs at the turn's end for the card still in hand and costs 1 HP, before the foe acts: 50
    // becomes 49, and the foe's hit of 5 makes it 44.
    SetRows(kHeld, {{201, 1, 1, 1}});
    EXPECT_THAT(Shown([&] { EndTurn({{1001, 5}}); }),
                ElementsAre("card", "discard", "hero hp 49", "hero is hit", "'1'", "foe turn 1", "'card'", "foe sp 2",
                            "foe's card", "foe attacks", "hero hp 44", "hero is hit", "'5'", "hero turn 2",
                            "reshuffle 1", "draw"));
}

TEST_F(BattleTest, TheMonsterCyclesThroughItsActsAndMayHaveNone) {
    Start();
    const auto hpAfterThreeRounds = [&](std::string_view acts) {
        mBattle.reset();
        SetTable("MonsterActSeqTable", acts);
        mBattle = std::make_unique<GameController>(mSetup, *mStage);
        // A policy that returns no card ends the hero's turn, so the fight reaches its limit of 3
        // rounds without a winner.
        EXPECT_EQ(HeadlessBattle::Fight(*mBattle, [](GameController&) { return nullptr; }, 3), None);
        return Hero().NowHp();
    };
    // The rows stand out of order to show that RoundID decides. Card 11 hits for 6 in round 1,
    // card 12 for 9 in round 2, and round 3 starts over with card 11. Card 777 adds no damage.
    EXPECT_EQ(hpAfterThreeRounds(R"([{"ListID": 1, "RoundID": 2, "CardID1": 12},
        {"ListID": 1, "RoundID": 1, "CardID1": 11, "CardID2": 777}])"),
              50 - 6 - 9 - 6);
    EXPECT_EQ(hpAfterThreeRounds("[]"), 50);
}

TEST_F(BattleTest, AWinIsHandedBack) {
    GamePlayer& player = StartFromRun();
    // The run's single item gives its 4 stacks as the battle starts. That uses it up, which is why
    // the player has no items after the hand-back.
    EXPECT_EQ(Hero().Stacks(kBuff), 4);
    EndTurn({{1001, 7}});
    Play({{1001, 10}});
    ASSERT_THAT(Stage().results, ElementsAre(Win));
    EXPECT_EQ(mBattle->Board().GetHighestDamage(), 10);
    EXPECT_FALSE(mBattle->Board().IsNoInjury(false));

    HandBackBattle(Win, Hero());
    EXPECT_EQ(player.HP.Value(), 53);
    EXPECT_EQ(player.mKillMonster(), 1);
    EXPECT_TRUE(player.GetItems().empty());
}

TEST_F(BattleTest, ASurvivorsHpIsKeptWithinTheRunsBounds) {
    GamePlayer& player = StartFromRun();
    // The foe dies before the hero pays 99, so the result is Win although 60 HP can't cover the
    // payment. The run then goes on with 1 HP, since a winner can't be left with none.
    Play({{1001, 10}, {201, 1, 99, 1}});
    ASSERT_THAT(Stage().results, ElementsAre(Win));
    HandBackBattle(Win, Hero());
    EXPECT_EQ(player.HP.Value(), 1);

    Start();
    // Now the upper bound: whatever the first two rows add before the kill, the run gets back no
    // more than its own 60.
    Play({{3001, 101, 20}, {202, 1, 20}, {1001, 10}});
    HandBackBattle(Win, Hero());
    EXPECT_EQ(player.HP.Value(), 60);
}

TEST_F(BattleTest, AnEscapeIsHandedBack) {
    // Effect 103 fires at the end of the foe's turn and ends the battle as an Escape.
    GamePlayer& player = StartFromRun(R"("when": 1, "when_param": 1, "param10": 103)");
    Give(Foe(), kTested, 1);
    // These 8 stacks are what the escape costs: 30 gold become 22.
    Give(Foe(), 1080, 8);
    EndTurn({{1001, 1}});
    ASSERT_THAT(Stage().results, ElementsAre(Escape));
    HandBackBattle(Escape, Hero());
    EXPECT_EQ(player.BattleGold, 22);
    EXPECT_EQ(player.mKillMonster(), 0);
}

TEST_F(BattleTest, ALossIsHandedBackOrUndoneByARevive) {
    GamePlayer& player = StartFromRun();
    EndTurn({{1001, 99}});
    ASSERT_THAT(Stage().results, ElementsAre(Lose));
    HandBackBattle(Lose, Hero());
    EXPECT_EQ(player.HP.Value(), 0);

    Revive();
    EXPECT_EQ(Hero().NowHp(), 30);
    // The hero fell in the foe's part of round 1, so the revive leads into round 2.
    EXPECT_EQ(BattleSettings::Instance().currentRound, 2);
    Play({{201, 1, 99, 1}});
    Revive();
    EXPECT_EQ(BattleSettings::Instance().currentRound, 2) << "a hero who fell in his own turn goes on with it";
    Play({{1001, 10}});
    EXPECT_THAT(Stage().results, ElementsAre(Lose, Lose, Win));
}

TEST_F(BattleTest, ABufferRevivesOnce) {
    Start(kSecondLife);
    Give(Foe(), kTested, 1);
    // Both hits of 80 come from one card, yet the foe ends at 30 HP, so the second hit doesn't
    // undo the revive.
    EXPECT_EQ(Changes([&] { Play({{1002, 2, 80}}); }), "foe.hp=30 foe.#3=1 foe.#9=0");
    Play({{1001, 30}});
    // The first death left no result. With the stack spent, the second one is final.
    EXPECT_THAT(Stage().results, ElementsAre(Win));
}

TEST_F(BattleTest, WhenTheFirstToDieRevivesTheOtherStillFalls) {
    Start(kSecondLife);
    Give(Foe(), kTested, 1);
    // The foe dies first but comes back, so the hero's own death decides and gives Lose. The next
    // battle swaps the roles and gives Win.
    Play({{1001, 80}, {201, 1, 50, 1}});
    Start(kSecondLife);
    Give(Hero(), kTested, 1);
    Play({{201, 1, 50, 1}, {1001, 80}});
    EXPECT_THAT(Stage().results, ElementsAre(Lose, Win));
}

TEST_F(BattleTest, AReviveEndsTheBattleWhenTheMonsterHasGoneMeanwhile) {
    Start();
    // The hero dies first, which gives Lose, but the foe is dead as well. After the revive there
    // is nobody left to fight, and a Win follows.
    Play({{201, 1, 50, 1}, {1001, 80}});
    Revive();
    EXPECT_THAT(std::exchange(Stage().results, {}), ElementsAre(Lose, Win));

    // Pairs what the foe does to itself at its turn's end with the result after the revive: 1901
    // deals 80 to its owner, 90009 makes it leave.
    for (const auto& [atTurnEnd, result] : {std::pair(Rows{{1901, 80}}, Win), {Rows{{90009}}, Escape}}) {
        Start(R"("when": 1, "when_param": 1, "param11": 91)");
        SetRows(kEffect, atTurnEnd);
        Give(Foe(), kTested, 1);
        EndTurn({{1001, 50}});
        // The hit of 50 has already killed the hero. These frames let the battle move on, so that
        // the foe can be gone before the revive comes.
        for (int frame = 0; frame < 5; ++frame) mBattle->Update(1);
        Revive();
        EXPECT_THAT(std::exchange(Stage().results, {}), ElementsAre(Lose, result));
    }
}

TEST_F(BattleTest, AMonsterHealedAfterItsDeathIsStillBeaten) {
    Start(R"("when": 13, "when_param": 1, "when_param_arg": 1, "param10": 107, "param11": 5000)");
    Give(Foe(), kTested, 1);
    Play({{1001, 80}});
    // The buffer heals 5000 parts of 10000 of the damage: half of 80 is 40. The death counts all
    // the same.
    EXPECT_EQ(Foe().NowHp(), 40);
    EXPECT_THAT(Stage().results, ElementsAre(Win));
}

TEST_F(BattleTest, ArtifactsAndItems) {
    // Trigger 1 fires as the battle starts. Trigger 2 waits for an event: artifact 4 answers the
    // draw of two cards, 2 and 5 the loss of HP. ToSelf and ToEnemy name the buffer to give, with
    // one stack unless a number is set.
    SetTable("ArtifactTable", R"([{"ID": 1, "Trigger": 1, "ToSelf": 1, "ToSelfNum": 2, "ToEnemy": 2},
        {"ID": 2, "Trigger": 2, "TParam1": 6, "TParam2": 2, "ToSelf": 3},
        {"ID": 3, "Trigger": 1, "ToSelf": 301, "TriggerTime": 2, "TriggerType": 1, "TriggerNumber": 1},
        {"ID": 4, "Trigger": 2, "TParam1": 5, "TParam2": 2, "ToSelf": 302},
        {"ID": 5, "Trigger": 2, "TParam1": 7, "TParam2": 1, "ToSelf": 303}])");
    SetTable("ItemTable", R"([{"id": 1, "use_type": 1, "param1": 304, "param2": 4},
        {"id": 2, "use_type": 1, "param1": 305, "param2": 4}])");
    for (int id = 1; id <= 5; ++id) mSetup.hero.Weapons.emplace_back(id);
    // One of the two pieces of item 1 is used at the start. Item 2 has none left, so buffer 305
    // must stay at 0.
    mSetup.hero.items = {{.ID = 1, .number = 2}, {.ID = 2, .number = 0}};
    mSetup.deck = {kFree, kFree};
    Start();
    EXPECT_EQ(std::vector({Hero().Stacks(kBuff), Foe().Stacks(kDebuff), Hero().Stacks(301), Hero().Stacks(304),
                           Hero().Stacks(305), Hero().Property.items[0].number}),
              std::vector({2, 1, 1, 4, 0, 1}));
    EXPECT_EQ(Changes([&] { Play({{103, 2}}); }), "hand=2 draw=0 #302=1");
    EXPECT_EQ(Changes([&] { Play({{201, 1, 1, 1}}); }), "hp=49 #3=1 #303=1");

    // The uses left are kept in the hero's Weapons, so they reach the next battle only when copied
    // back. TriggerTime 2 allows one firing: going from 2 to 1 fires, going from 1 to 0 doesn't.
    mSetup.hero.Weapons = Hero().Property.Weapons;
    Start();
    EXPECT_EQ(Hero().Stacks(301), 0) << "its last use is spent before it fires";
}

TEST_F(BattleTest, AnArtifactCanWinBeforeTheFirstRound) {
    SetTable("ArtifactTable", R"([{"ID": 1, "Trigger": 1, "ToSelf": 9}])");
    mSetup.hero.Weapons.emplace_back(1);
    // Has to be set before Start(), because the artifact acts during it. It gives the tested
    // buffer, whose trigger answers the gain with a hit that 6 HP don't survive.
    mSetup.monster->NowHp = 6;
    Start(R"("when": 103, "param11": 11)");
    EXPECT_THAT(Stage().results, ElementsAre(Win));
}

TEST_F(BattleTest, AMonsterThatTheTablesLackGivesNoBattle) {
    Start();
    // Id 1 is the monster StartFromRun() fights, but there PropertyTable has been given a row for
    // it first.
    for (const int id : {0, 2, 1}) EXPECT_FALSE(BattleSetup::Monster(id)) << id;
}

}  // namespace
}  // namespace dusk
