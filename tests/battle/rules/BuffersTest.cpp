/*
 * Checks when buffers fire, what their effects do, how their stacks shrink and how attributes bend
 * a turn. A test writes the fields of one buffer as JSON for Start(), gives the hero stacks of
 * kTested, plays a script, and reads either the stacks of kMark or the text from Changes(). That
 * text names just what differs, so a missing entry means that the value stayed the same. Start()
 * has to come before Give() and SetRows(), since it begins a new battle.
 */
#include "battle/rules/BattleSettings.h"
#include "support/models/RulesTest.h"

namespace dusk {
namespace {

class BuffersTest : public RulesTest {
protected:
    /// A trigger kind and its three parameters, and how often it should fire.
    struct Case {
        // A case may list fewer than four numbers; the rest are 0 and are still written into the
        // buffer's fields.
        std::array<int, 4> when;
        int firings;
    };

    /// Runs the script once for each case, with one stack of a buffer of that trigger on the hero.
    void Check(const std::function<void()>& script, const std::vector<Case>& cases) {
        // A fresh battle for each case keeps counts apart. The Give() here is part of what is
        // counted: a trigger on gaining stacks already fires on it.
        for (const auto& [when, firings] : cases) {
            Start(fmt::format(R"("when": {}, "when_param": {}, "when_param_arg": {}, "when_param_arg2": {})", when[0],
                              when[1], when[2], when[3]));
            Give(Hero(), kTested, 1);
            script();
            EXPECT_EQ(Hero().Stacks(kMark), firings) << testing::PrintToString(when);
        }
    }

    /// What playing a Strike changes, when the hero has two stacks of a buffer that fires first with this effect.
    std::string OnAStrike(std::string_view effect, const Rows& rows = {}) {
        // The trigger fires before the hit lands, so the effect can still change the 6 damage, and
        // without help the foe drops from 80 to 74. The card costs no SP, so "sp" shows up only if
        // the effect moves it.
        Start(fmt::format(R"("when": 4, "when_param_arg": 1, {})", effect));
        SetRows(kEffect, rows);
        Give(Hero(), kTested, 2);
        return Changes([&] { Play({{1001, 6}}); });
    }
};

TEST_F(BuffersTest, TriggersOfTheTurn) {
    // Rounds 1 to 6 end and 2 to 7 start. The hero attacks in round 1, and is hit in round 2.
    const auto script = [&] {
        Give(Foe(), kDebuff, 2);
        Play({{1001, 1}});
        EndTurn();
        EndTurn({{1001, 10}});
        for (int round = 3; round <= 6; ++round) EndTurn();
    };
    // {1, 3, 1} means the end of round 1 and fires once. {2, 3, 1} means its start, which is over
    // before the buffer is given. An interval of 0, as in {1, 2, 0}, doesn't fire. The bound of
    // 107 is inclusive: after the hit of 10 the hero has 40 of 100 HP, which meets 4000 but not
    // 3999.
    Check(script, {{{1, 1}, 6},
                   {{1, 2, 2}, 2},
                   {{1, 2, 0}, 0},
                   {{1, 3, 1}, 1},
                   {{2, 1}, 6},
                   {{2, 2, 2}, 3},
                   {{2, 3, 1}, 0},
                   {{104, 1, 0}, 5},
                   {{104, 3, 0}, 2},
                   {{106, kDebuff, 5000}, 6},
                   {{106, kDebuff, 0}, 0},
                   {{106, kBuff, 10000}, 0},
                   {{107, 4000}, 5},
                   {{107, 3999}, 0},
                   {{108, 1, 1}, 5},
                   {{108, 2, 1}, 1}});
}

TEST_F(BuffersTest, TriggersOfCards) {
    const auto script = [&] {
        Play(Deal(kStrike));
        Play(Deal(kGuard));
        Play(Deal(kFree));
        Play({{101, 3, 1}, {3002, kDebuff, 1}, {3002, kBuff, 1}, {3001, kBuff, 0}, {1002, 2, 1}, {1001, 0}});
        EndTurn();
        Play({{101, 1, 1}});
    };
    // {4, 0, 1} counts all five cards. {4, 0, 2, 2} begins with the second card of a turn: three
    // of the four in round 1, and not the lone one in round 2. {7} counts hits that do damage, one
    // from the Strike and two from row 1002; the hit for 0 adds none.
    Check(script, {{{4, 0, 1}, 5},
                   {{4, 1, 1}, 3},
                   {{4, 5, 1}, 2},
                   {{4, 0, 2, 2}, 3},
                   {{10, 1}, 1},
                   {{10, 2, 0}, 0},
                   {{10, 3, 1}, 1},
                   {{10, 3, 2}, 0},
                   {{101, 2}, 3},
                   {{6, 1}, 2},
                   {{6, 2, kDebuff}, 1},
                   {{12, 1, kBuff}, 1},
                   {{12, 1, kDebuff}, 0},
                   {{12, 2, kDebuff}, 1},
                   {{7}, 3},
                   {{105, kSubject}, 2}});
}

TEST_F(BuffersTest, FiringsAreCountedForTheTurn) {
    Start(R"("when": 4, "when_param_arg": 1)");
    Give(Hero(), kTested, 1);
    Play(Deal(kStrike));
    Play(Deal(kStrike));
    EXPECT_EQ(Hero().MRoundBufferTriggeredTimes[kTested], 2);
    EndTurn();
    // The entry is removed at the turn's end, not set to 0. It has to be tested with contains(),
    // since the subscript would insert it.
    EXPECT_FALSE(Hero().MRoundBufferTriggeredTimes.contains(kTested));
    Play(Deal(kStrike));
    EXPECT_EQ(Hero().MRoundBufferTriggeredTimes[kTested], 1);
}

TEST_F(BuffersTest, TriggersOfWounds) {
    // The hero loses 4 by its own hand, blocks a hit of 2, and takes hits of 3 and 12: 46, 46, 43 and 31 HP.
    const auto script = [&] {
        Play({{201, 1, 4, 1}, {4001, 2}});
        EndTurn({{1001, 2}, {1001, 3}, {1001, 12}});
    };
    // Trigger 8 adds up the HP lost, 4 + 3 + 12 = 19, and fires for each full step: three times
    // for 6. With 2 as its first parameter the step is a share of the 100 maximum HP: 900 is 9 HP
    // and fires twice, while 50 would be half a point, counts as 1 and fires 19 times. A step of 0
    // doesn't fire. Trigger 11 needs HP below its bound, so 46 HP don't meet 4600, but 43 and 31
    // do.
    Check(script, {{{3, 10000, 1}, 3},
                   {{3, 0, 1}, 0},
                   {{3, 10000, 2, 2}, 2},
                   {{3, 10000, 3, 12}, 1},
                   {{13, 1, 1}, 3},
                   {{13, 2, 1}, 2},
                   {{13, 3, 1}, 1},
                   {{13, 2, 2, 2}, 1},
                   {{13, 1, 3, 4}, 2},
                   {{8, 1, 6}, 3},
                   {{8, 1, 0}, 0},
                   {{8, 2, 900}, 2},
                   {{8, 2, 50}, 19},
                   {{11, 1, 4600}, 2},
                   {{11, 2, 43}, 1}});
}

TEST_F(BuffersTest, WoundTriggersAnswerTheOtherSideWhichIsTheOwnerForItsOwnPayment) {
    // Each marks the fighter it answers. The hero pays 4 HP by its own hand, then the monster hits it for 3.
    for (const auto& [when, param, arg] : {std::tuple(8, 1, 3), {11, 2, 100}, {13, 1, 1}}) {
        SCOPED_TRACE(when);
        Start(fmt::format(R"("when": {}, "when_param": {}, "when_param_arg": {}, "param11": 91)", when, param, arg));
        SetRows(kEffect, {{3902, kMark, 1}});
        Give(Hero(), kTested, 1);
        Play({{201, 1, 4, 1}});
        EXPECT_EQ(std::pair(Hero().Stacks(kMark), Foe().Stacks(kMark)), std::pair(1, 0));
        // Trigger 8 carries the remainder over. The 4 HP paid pass one step of 3, and with these 3
        // the sum is 7, which passes the second step, so there is one firing for each side.
        EndTurn({{1001, 3}});
        EXPECT_EQ(std::pair(Hero().Stacks(kMark), Foe().Stacks(kMark)), std::pair(1, 1));
    }
}

TEST_F(BuffersTest, TriggersOfItsOwnStacks) {
    // 103 answers a gain and 5 a loss. The gains are the stack from Check() and the 3 here; the
    // losses are the 1 and then the 9, of which only 3 are there to take. A change of 0 fires
    // neither.
    Check([&] { Play({{3001, kTested, 3}, {3001, kTested, -1}, {3001, kTested, -9}, {3001, kTested, 0}}); },
          {{{103}, 2}, {{5}, 2}});
}

TEST_F(BuffersTest, RowsScaleWithTheStacksOfTheBufferThatRunsThem) {
    // With two stacks the numbers in the rows count double: 3 becomes 6. The block rows give the
    // hero 6 and the foe 4, so 2 of the Strike's 6 get through. The damage rows take 6 from the
    // hero and 10 from the foe, which with the Strike makes 80 - 10 - 6 = 64.
    const std::pair<Rows, std::string> cases[] = {{{{3901, kBuff, 3}}, "#1=6 foe.hp=74"},
                                                  {{{3902, kDebuff, 3}}, "foe.hp=74 foe.#2=6"},
                                                  {{{3903, 2}}, "sp=7 foe.hp=74"},
                                                  {{{3904, 2, 1}}, "foe.hp=74"},
                                                  {{{3906, 1, 3}, {3906, 2, 5000}, {3906}}, "hp=59 foe.hp=74"},
                                                  {{{4901, 3}, {4902, 2}}, "block=6 foe.hp=78"},
                                                  {{{1901, 3}, {1902, 5}}, "hp=44 foe.hp=64"},
                                                  {{{8000}, {90015, 1, 1}}, "foe.hp=74"}};
    for (const auto& [rows, changes] : cases) EXPECT_EQ(OnAStrike(R"("param11": 91)", rows), changes);
    // The buffer given is one of four, so the pattern accepts either id but insists on 2 times 2
    // stacks.
    EXPECT_THAT(OnAStrike(R"("param11": 91)", {{3904, 1, 2}}),
                testing::MatchesRegex("foe.hp=74 foe.#1000(0[123]|17)=4"));
}

TEST_F(BuffersTest, Effects) {
    // Not all effects scale with the two stacks: the draw of 3 becomes 6 cards, but -2 damage is
    // taken off once, 6 - 2 = 4. The 107 case names "when" again, after the one from OnAStrike(),
    // and heals 3, half of the damage dealt. The 109 cases swap their two ids, and the one in
    // param11 runs.
    const std::pair<std::string, std::string> cases[] = {
        {R"("param12": 90)", "#3=2 foe.hp=74"},
        {R"("param10": 3, "param11": 1, "param12": -2)", "foe.hp=76"},
        {R"("param10": 101)", "foe.hp=68"},
        {R"("param10": 104, "param11": 2, "param12": 3)", "hand=6 foe.hp=74"},
        {R"("param10": 106)", ""},
        {R"("param10": 107, "param11": 5000, "when": 7)", "hp=53 foe.hp=74"},
        {R"("param10": 109, "param11": 90, "param12": 13)", "#3=1 foe.hp=74"},
        {R"("param10": 109, "param11": 13, "param12": 90)", "block=5 foe.hp=74"}};
    for (const auto& [effect, changes] : cases) EXPECT_EQ(OnAStrike(effect), changes) << effect;

    EXPECT_EQ(OnAStrike(R"("param10": 102, "param11": 1, "param12": 4)"), "#1=4 foe.hp=74");
    // The hero keeps the turn: the foe's 5 doesn't land and the round stays 1. This works once, so
    // the next EndTurn() costs 5 HP.
    EXPECT_EQ(Changes([&] { EndTurn({{1001, 5}}); }), "");
    EXPECT_EQ(BattleSettings::Instance().currentRound, 1);
    EXPECT_EQ(Changes([&] { EndTurn({{1001, 5}}); }), "hp=45");
}

TEST_F(BuffersTest, Decay) {
    // The stacks, from 5, after a skill, after an attack, and after the rest of the round.
    const std::pair<std::string, std::vector<int>> cases[] = {
        {R"("con1": 1, "con1_param": 2)", {5, 5, 3}},
        {R"("con1": 5)", {5, 5, 0}},
        {R"("con1": 2, "con1_param": 1, "when": 4, "when_param_arg": 1)", {4, 3, 3}},
        {R"("con1": 3, "con1_param": 1, "con2": 3, "con2_param": 2)", {5, 4, 4}},
        {R"("con1": 4, "con2": 1, "con2_param": 1)", {5, 5, 4}}};
    // Kind 1 takes its number at the round's end, 5 clears the buffer there, and 2 takes it for
    // each firing. Two fields of kind 3 take 1 and not 1 + 2, and kind 4 takes nothing here, which
    // leaves the loss to con2.
    for (const auto& [fields, expected] : cases) {
        Start(fields);
        Give(Hero(), kTested, 5);
        std::vector<int> stacks;
        // 0 is no card but stands for the end of the turn.
        for (const int card : {kGuard, kStrike, 0}) {
            card != 0 ? Play(Deal(card)) : EndTurn();
            stacks.push_back(Hero().Stacks(kTested));
        }
        EXPECT_EQ(stacks, expected) << fields;
    }
}

TEST_F(BuffersTest, RelatedBuffersFollowTheChangeReallyMade) {
    Start(R"("relBuffer1": 301, "relBufferFacter1": 2, "relBuffer2": 302, "relBufferFacter2": -1)");
    EXPECT_EQ(Changes([&] { Give(Hero(), kTested, 3); }), "#9=3 #301=6 #302=-3");
    // Only 3 stacks are there to lose, so the related buffers move by -3 and not by -5: 6 - 3 * 2
    // = 0 and -3 + 3 = 0.
    EXPECT_EQ(Changes([&] { Give(Hero(), kTested, -5); }), "#9=0 #301=0 #302=0");
}

TEST_F(BuffersTest, AttributesThatShapeATurn) {
    // The kBuff case is the plain turn: block lapses and the hand is discarded. The others differ
    // from it in one point each: 102 adds 2 SP, 307 draws two of the three waiting cards, 1110
    // keeps the block, and 1120 keeps the hand.
    const std::tuple<int, int, std::string> cases[] = {{kBuff, 1, "block=0 hand=0 discard=1"},
                                                       {102, 2, "sp=5 block=0 hand=0 discard=1"},
                                                       {307, 2, "block=0 hand=2 draw=1 discard=1"},
                                                       {1110, 1, "hand=0 discard=1"},
                                                       {1120, 1, "block=0"}};
    for (const auto& [attribute, value, changes] : cases) {
        Start();
        Give(Hero(), attribute, value);
        Hero().AddBlock(4);
        Deal(kStrike);
        Deal(kStrike, CardCountry::Unused, 3);
        EXPECT_EQ(Changes([&] { EndTurn(); }), changes);
    }

    // Goes on in the last battle of the loop. With this attribute the Guard leaves no block, so
    // the hits that follow land in full.
    Give(Hero(), 1071, 10001);
    EXPECT_EQ(Changes([&] { Play(Deal(kGuard)), Play(Deal(kStrike)); }), "sp=1 discard=2 foe.hp=74");
    // The faster monster ends this round and begins the next.
    Give(Foe(), 1060, 1);
    // The foe acts twice before the hero's next turn, so 5 is taken twice: 50 - 5 - 5 = 40.
    EXPECT_EQ(Changes([&] { EndTurn({{1001, 5}}); }), "hp=40 sp=3");
}

}  // namespace
}  // namespace dusk
