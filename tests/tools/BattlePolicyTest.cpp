/*
 * Plays turns through ChooseCard and checks what they change in the battle. PlayTurn asks for a
 * card, plays it and asks again until none is offered; the choices draw on the fixture's own
 * seeded generator, so a run repeats.
 */
#include "playtest/policy/BattlePolicy.h"

#include "framework/core/Random.h"
#include "support/models/RulesTest.h"

namespace dusk {
namespace {

class BattlePolicyTest : public RulesTest {
protected:
    /// Plays one turn, and gives the number of cards played.
    int PlayTurn(bool greedy) {
        int played = 0;
        for (; const CardPtr card = ChooseCard(*mBattle, greedy, mChoices); ++played) Play(card);
        return played;
    }

    std::mt19937 mChoices{1};
};

TEST_F(BattlePolicyTest, GreedyBlocksWhatComesUnlessItCanKill) {
    // Three cards are played in each case. A Strike takes 6, so three leave 62 of 80 or kill a foe
    // with 18; otherwise two Guards give the 10 block that is needed, and one Strike leaves 74.
    const std::tuple<int, int, std::string> cases[] = {{0, 80, "sp=0 hand=3 discard=3 foe.hp=62"},
                                                       {10, 80, "sp=0 block=10 hand=3 discard=3 foe.hp=74"},
                                                       {10, 18, "sp=0 hand=3 discard=3 foe.hp=0"}};
    for (const auto& [intent, foeHp, changes] : cases) {
        Start();
        SetRows(kMove, {{1001, intent}});
        Foe().SetNowHp(foeHp);
        Deal(kGuard, CardCountry::InHand, 3);
        Deal(kStrike, CardCountry::InHand, 3);
        EXPECT_EQ(Changes([&] { PlayTurn(true); }), changes);
    }
}

TEST_F(BattlePolicyTest, BothEndAnEndlessTurnAndLeaveTheRandomSourceAlone) {
    for (const bool greedy : {true, false}) {
        Start("", R"("goTrue": 6)");
        SetRows(kSubject, {{1001, 1}});
        Deal(kSubject, CardCountry::InHand, 2);
        Util::SetRandomSeed(7);
        const auto next = Util::GetRandomNumber();
        // After the same seed the next number must be the same, so a choice that drew from the
        // shared source would fail here.
        Util::SetRandomSeed(7);
        EXPECT_TRUE(ChooseCard(*mBattle, greedy, mChoices));
        EXPECT_EQ(Util::GetRandomNumber(), next);
        EXPECT_LT(PlayTurn(greedy), 50);
    }
}

}  // namespace
}  // namespace dusk
