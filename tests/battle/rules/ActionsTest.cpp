/*
 * Plays rows of numbers through the battle rules and compares the resulting changes with an
 * expected text. A row starts with an action ID, followed by that action's parameters; ratios
 * among them are in ten-thousandths, so 5000 is a half. Many tests give Check a preparation and a
 * list of cases, and each case then runs in a battle of its own. Others keep one battle over
 * several plays, or ask directly about costs, play statuses, action interfaces and the memory that
 * actions use.
 */
#include "battle/rules/CardUtil.h"
#include "battle/rules/actions/Action.h"
#include "support/models/RulesTest.h"
#include "support/tables/TestTables.h"

namespace dusk {
namespace {

using enum CardCountry;

class ActionsTest : public RulesTest {
protected:
    // `changes` names just the values that differ after the rows, with the monster's under "foe.";
    // an empty text means that the rows must change nothing.
    struct Case {
        Rows rows;
        std::string changes;
    };

    /// Plays each case's rows in a battle of its own.
    void Check(const std::function<void()>& prepare, const std::vector<Case>& cases) {
        for (const auto& [rows, changes] : cases) {
            Start();
            // Runs outside Changes, so what it gives, deals or blocks does not show up in the
            // expected text.
            prepare();
            EXPECT_EQ(Changes([&] { Play(rows); }), changes) << testing::PrintToString(rows);
        }
    }

    // Keeps the pile's order from index 0 on, so a comparison also checks where a card was put.
    std::vector<int> IDsIn(CardCountry pile) const {
        std::vector<int> ids;
        for (const CardPtr& card : Hero().Item(pile).Datas()) ids.push_back(card->ID);
        return ids;
    }
};

TEST_F(ActionsTest, Attacks) {
    // The 2 of buffer 301 joins each ordinary hit: {1001, 6} takes 6 + 2 = 8 from 80 HP and leaves
    // 72, and {1002, 3, 4} takes 3 * (4 + 2) = 18.
    const auto prepare = [&] {
        Give(Hero(), 301, 2);
        Give(Hero(), kBuff, 3);
        Give(Foe(), kDebuff, 5);
        Hero().AddBlock(8);
        Deal(kStrike, InHand, 2);
        Deal(kSubject);
    };
    // Pairs of cases stand on both sides of a limit. The hero has 50 of 100 HP, a ratio of 5000,
    // so 1006 adds its 10 at 5000 but not at 4999. Row 1003 hits once for each of the 3 cards in
    // hand, 3 * (5 + 2) = 21. Row 1016 takes its plain 7, without the 2 of buffer 301.
    Check(prepare, {{{{1001, 6}}, "foe.hp=72"},
                    {{{1001, -9}}, ""},
                    {{{1002, 3, 4}}, "foe.hp=62"},
                    {{{1002, 0, 4}}, ""},
                    {{{1003, 1, 5}}, "foe.hp=59"},
                    {{{1003, 2, 5}}, ""},
                    {{{1005, 4, kDebuff, 10}}, "foe.hp=64"},
                    {{{1005, 4, kBuff, 10}}, "foe.hp=74"},
                    {{{1006, 4, 5000, 10}}, "foe.hp=64"},
                    {{{1006, 4, 4999, 10}}, "foe.hp=74"},
                    {{{1008, 4, 2, 10}}, "foe.hp=64"},
                    {{{1008, 4, 3, 10}}, "foe.hp=74"},
                    {{{1010, 0, 1000}}, "foe.hp=70"},
                    {{{1010, 1, 10000}}, "foe.hp=78"},
                    {{{1010, 2, 5000}}, "foe.hp=70"},
                    {{{1010, 3, 2500}}, "foe.hp=60"},
                    {{{1011, 15000, kBuff, 1}}, "foe.hp=75"},
                    {{{1012, 2, 3000}}, "foe.hp=65"},
                    {{{1013, 15000, kDebuff}}, "foe.hp=73"},
                    {{{1015, 1, 5000}}, "foe.hp=73"},
                    {{{1016, 7}}, "foe.hp=73"},
                    {{{1902, 3}}, "foe.hp=77"}});
}

TEST_F(ActionsTest, AttacksThatReadTheHistory) {
    // Leaves 4 damage dealt this turn and 14 in the whole battle, and 2 HP lost by the hero this
    // turn and 8 in the whole battle.
    const auto prepare = [&] {
        Play({{1001, 10}});
        EndTurn({{1001, 6}});
        Play({{1001, 4}, {201, 1, 2, 1}});
    };
    // Before them the monster has 66 HP.
    Check(prepare, {{{{1009, 1, 10000}}, "foe.hp=62"},
                    {{{1009, 2, 5000}}, "foe.hp=59"},
                    {{{1001, 1}, {1009, 1, 10000}}, "foe.hp=61"},
                    {{{1014, 1, 1, 20000}}, "foe.hp=61"},
                    {{{1014, 1, 2, 20000}}, "foe.hp=49"}});
}

TEST_F(ActionsTest, TheDamageFormulaTruncatesAtEachStep) {
    const auto prepare = [&] {
        Give(Hero(), 303, 5000);
        Give(Hero(), 305, 3000);
        Give(Foe(), 304, 2000);
        Give(Foe(), 1010, 1);
    };
    // The results fit factors of 1.5, 1.3 and 1.2 with a cut after each: 10 becomes 15, 19, 22,
    // and 3 becomes 4, 5, 6. Cutting once at the end would turn the 3 into 7. Row 1016 stays at
    // 10, outside these factors.
    Check(prepare, {{{{1001, 10}}, "foe.hp=58"}, {{{1001, 3}}, "foe.hp=74"}, {{{1016, 10}}, "foe.hp=70"}});
    // The product of a million and 20000 does not fit in 32 bits, so the calculation needs a wider
    // type in between.
    EXPECT_EQ(CardUtil::MulAttackParam(1'000'000, 10000, 0, false, 0), 2'000'000);
}

TEST_F(ActionsTest, BlockCapsAndFloorsStandBetweenAHitAndHp) {
    // Block takes a hit first and the rest reaches HP: 10 - 6 = 4. Row 201 takes HP directly and
    // leaves block alone, while 1901 hits the hero through the 4 block, 6 - 4 = 2.
    Check([&] { Foe().AddBlock(6), Hero().AddBlock(4); }, {{{{1001, 10}}, "foe.hp=76 foe.block=0"},
                                                           {{{1002, 2, 2}}, "foe.block=2"},
                                                           {{{1001, 5}, {201, 1, 3, 1}}, "hp=47 foe.block=1"},
                                                           {{{201, 2, 1000, 2}}, "foe.hp=70"},
                                                           {{{1901, 6}}, "hp=48 block=0"}});
    // Buffer 1140 limits each hit rather than the whole row: two hits of 12 take 5 each. It holds
    // for 1016 too.
    Check([&] { Give(Foe(), 1140, 5); }, {{{{1002, 2, 12}}, "foe.hp=70"}, {{{1016, 12}}, "foe.hp=75"}});
    // Buffer 1041 keeps the monster at 1 HP however large the hit is.
    Check([&] { Give(Foe(), 1041, 1); }, {{{{1001, 500}}, "foe.hp=1"}});
    // A tenth of the damage comes back as HP, cut to a whole number: 9 gives nothing, 20 gives 2.
    Check([&] { Give(Hero(), 311, 1000); }, {{{{1001, 9}}, "foe.hp=71"}, {{{1001, 20}}, "hp=52 foe.hp=60"}});
}

TEST_F(ActionsTest, BlockAndHealing) {
    const auto prepare = [&] {
        Give(Hero(), 302, 2);
        Give(Hero(), 306, 5000);
        Give(Hero(), 309, 5000);
        Hero().AddBlock(8);
    };
    // Row 4001 gains (5 + 2) * 1.5 = 10.5, cut to 10, on top of 8. Block stops at 0 and healing at
    // the maximum of 100. Of 9001 and 9002 exactly one runs its inner row: at the hero's ratio of
    // 5000 the limit 5000 picks 9002, which adds 2, and 4999 picks 9001, which adds 1.
    Check(prepare, {{{{4001, 5}}, "block=18"},
                    {{{4004, 0, 10000}}, "block=19"},
                    {{{4005, 20000}}, "block=20"},
                    {{{90013, -20}}, "block=0"},
                    {{{202, 1, 10}}, "hp=65"},
                    {{{202, 2, 2000}}, "hp=80"},
                    {{{202, 3, 4, 4}}, "hp=56"},
                    {{{202, 1, 99}}, "hp=100"},
                    {{{202, 0, 10}}, ""},
                    {{{9001, 5000, 90013, 1}, {9002, 5000, 90013, 2}}, "block=10"},
                    {{{9001, 4999, 90013, 1}, {9002, 4999, 90013, 2}}, "block=9"}});
}

TEST_F(ActionsTest, RowsThatCountTheSpPaid) {
    // Cost row 2002 pays all 3 SP, and the effects scale with that: 3 * 2 = 6 block, 3 * 1.5 = 4.5
    // cut to 4 layers, and three losses of 2 HP.
    Check([&] { SetRows(kCost, {{2002}}), Give(Hero(), 301, 2); }, {{{{1004, 25000}}, "sp=0 foe.hp=73"},
                                                                    {{{4003, 20000}}, "sp=0 block=6"},
                                                                    {{{3003, kBuff, 15000}}, "sp=0 #1=4"},
                                                                    {{{201, 3, 2, 1}}, "hp=44 sp=0"},
                                                                    {{{203, 1, 2}, {203, 2, 5}}, "sp=2"}});
}

TEST_F(ActionsTest, RowsThatCountTheCardsUses) {
    // With "goTrue" 6 the card returns to the hand, so that the same card can be played again and
    // its uses add up.
    Start("", R"("goTrue": 6)");
    SetRows(kCost, {{2003, 2, 1}});
    // Each row holds a base and a step per earlier use: attack 5 then 7, block 1 then 4, layers 1
    // then 3. The cost falls from 2 to 1.
    SetRows(kSubject, {{1007, 5, 2}, {4002, 1, 3}, {3004, kBuff, 1, 2}});
    const CardPtr card = Deal(kSubject);
    EXPECT_EQ(Changes([&] { Play(card); }), "sp=1 block=1 #1=1 foe.hp=75");
    EXPECT_EQ(Changes([&] { Play(card); }), "sp=0 block=5 #1=4 foe.hp=68");
    // These read the values for a third play, with no further play: 5 + 2 * 2 = 9, 1 + 2 * 3 = 7,
    // 1 + 2 * 2 = 5 and 2 - 2 = 0. Passing false gives the cost without the reduction.
    EXPECT_EQ(CardUtil::GetAttackTipsInfo(card), std::pair(1, 9));
    EXPECT_EQ(CardUtil::GetBlockVal(card), 7);
    EXPECT_EQ(CardUtil::GetAddNumber(card), 5);
    EXPECT_EQ(CardUtil::GetCostSP(card, true), 0);
    EXPECT_EQ(CardUtil::GetCostSP(card, false), 2);
}

TEST_F(ActionsTest, AddingAndClearingBuffers) {
    const auto prepare = [&] {
        for (PlayerData* fighter : {&Hero(), &Foe()}) {
            for (const int id : {kBuff, kDebuff, kMark}) Give(*fighter, id, 5);
        }
    };
    // Taking 9 from 5 layers of kBuff stops at 0, but 301 may go negative. With 1020 on the
    // monster the debuff is turned away while the buff still arrives. Row 3005 scales layers
    // already held, 5 * 1.5 cut to 7, and creates none for 301. Row 204 clears kBuff but not
    // kMark.
    Check(prepare, {{{{3001, kBuff, 2}}, "#1=7"},
                    {{{3001, kBuff, -9}, {3001, 301, -9}}, "#1=0 #301=-9"},
                    {{{3002, kDebuff, 2}}, "foe.#2=7"},
                    {{{3002, 1020, 1}, {3002, kDebuff, 2}, {3002, kBuff, 1}}, "foe.#1=6 foe.#1020=1"},
                    {{{3005, kBuff, 15000}, {3005, kMark, 5000}, {3005, 301, 20000}}, "#1=7"},
                    {{{3006, kBuff, 5000, 301}}, "#301=2"},
                    {{{3901, kBuff, 2}}, ""},
                    {{{204, 1, 9}}, "#2=0"},
                    {{{204, 2, kBuff}, {204, 2, kMark}}, "#1=0"},
                    {{{205, 1, 9}}, "foe.#1=0"},
                    {{{205, 2, kDebuff}}, ""}});
    // Runs in the battle that the last case of Check left behind.
    EXPECT_EQ(Changes([&] { EndTurn({{3905, 301, 2}}); }), "foe.#301=8");
}

TEST_F(ActionsTest, MovingCards) {
    const auto prepare = [&] {
        Deal(kStrike, InHand, 2);
        Deal(kGuard);
        Deal(kStrike, Unused, 2);
        Deal(kGuard, Used, 8);
    };
    // The start is 3 cards in hand, 2 to draw and 8 discarded. Drawing 3 empties the draw pile,
    // turns the 8 discards into a new one and takes one of them, leaving 7. Drawing stops at a
    // hand of 10, but rows 101 and 5001 may go past it, to 11 and 12.
    Check(prepare, {{{{103, 2}}, "hand=5 draw=0"},
                    {{{103, 3}}, "hand=6 draw=7 discard=0"},
                    {{{103, 99}}, "hand=10 draw=3 discard=0"},
                    {{{101, 99, 1}}, "hand=11 discard=0"},
                    {{{101, 2, 3}}, "draw=4 discard=6"},
                    {{{102, 2, 0}}, "hand=1 discard=10"},
                    {{{102, 2, 1}}, ""},
                    {{{104, 3, 2, 1}}, "hand=6"},
                    {{{104, 3, 3, 1}}, ""},
                    {{{105, 9, 1}}, "hand=1 exiled=2"},
                    {{{105, 9, 5}}, "hand=2 exiled=1"},
                    {{{5001, kFree, 9, 2}}, "hand=12"},
                    {{{5001, kFree, 2, 1}, {5001, kFree, 1, 3}}, "draw=4 discard=9"},
                    {{{90015, 2, 1}, {90015, 2, 2}}, "hand=5"},
                    {{{90020}}, ""}});

    Start();
    prepare();
    // With a single row in each table, a pick through them can end at one card only.
    SetTable("CardClassifyTable", R"([{"ID": 5, "Choose": 1, "CardID": 14}])");
    SetTable("CardLibraryOccTable", R"([{"ID": 7, "CardID": 5}])");
    Play({{101, 1, 2}, {5003, 7, 1, 4}, {107, 9, 0, 1}});
    // New arrivals go to the front: first the guard from the discard pile, then the created card
    // before it.
    EXPECT_EQ(IDsIn(Unused), (std::vector{kFree, kGuard, kStrike, kStrike}));
    EXPECT_EQ(IDsIn(InHand), (std::vector{kBetterStrike, kBetterStrike, kGuard}));
    // The same action now reaches the draw pile; the earlier row had changed only the strikes in
    // hand.
    Play({{107, 9, 1, 2}});
    EXPECT_EQ(IDsIn(Unused), (std::vector{kFree, kGuard, kBetterStrike, kBetterStrike}));
    EXPECT_EQ(Changes([&] { EndTurn({{109, 9, 1}, {5002, kFree, 2, 2}, {5004, 7, 1, 3}}); }),
              "hand=2 draw=2 discard=9 exiled=4");
}

TEST_F(ActionsTest, CostChangesApplyInOrderAndEndInTime) {
    Start();
    const CardPtr strike = Deal(kStrike), free = Deal(kFree), inPile = Deal(kGuard, Unused);
    // Asks anew at each call, in the order strike, free, inPile, so that costs can be compared
    // before and after the turn ends.
    const auto costs = [&] {
        return std::vector{CardUtil::GetCostSP(strike, true), CardUtil::GetCostSP(free, true),
                           CardUtil::GetCostSP(inPile, true)};
    };
    Play({{108, 0, 0, 9, 2, 1, 2}, {108, 1, 0, 9, 1, 2, 5000}, {108, 2, 2, 9, 1, 3, 0}});
    EXPECT_EQ(costs(), (std::vector{1, 0, 0}));
    EndTurn({{110, 3, 0, 9, 2, 1, 1}});
    EXPECT_EQ(costs(), (std::vector{4, 1, 3}));
}

TEST_F(ActionsTest, AThiefTakesNoMoreThanThereIs) {
    Start();
    Give(Foe(), 1080, 12);
    // Three hits would steal 3 * 12 = 36, but the hero holds 20 gold: the first takes 12, the
    // second the remaining 8 and the third nothing.
    EXPECT_EQ(Changes([&] { EndTurn({{1002, 3, 1}}); }), "hp=47 gold=0 foe.gold=20");
}

TEST_F(ActionsTest, AnUnknownActionIsSkipped) {
    EXPECT_EQ(ActionIDs().size(), 88);
    EXPECT_EQ(BufferActionIDs().size(), 14);
    // The row after the unknown one must still run, so the monster loses 1 HP.
    Check([] {}, {{{{106}, {1001, 1}}, "foe.hp=79"}});
    EXPECT_TRUE(Logged("action for ID[106] not setted!!!"));
}

TEST_F(ActionsTest, EachActionTellsTheFaceQuestionsThatItAnswers) {
    std::vector<int> answering[4];
    for (const int id : ActionIDs()) {
        const ActionPtr action = GetAction(id, nullptr);
        const IActionTraverse* asked = action.get();
        // Both sides become plain addresses, and an interface inside an object may lie at another
        // address than the object itself. The cast therefore goes to the interface first. An
        // action without that interface must give null on both sides.
        const std::pair<const void*, const void*> answers[] = {
            {action->CostParam(), dynamic_cast<const ICostParam*>(asked)},
            {action->AttackParam(), dynamic_cast<const IAttackParam*>(asked)},
            {action->BlockParam(), dynamic_cast<const IBlockParam*>(asked)},
            {action->BufferParam(), dynamic_cast<const IBufferParam*>(asked)}};
        for (int question = 0; question < 4; ++question) {
            EXPECT_EQ(answers[question].first, answers[question].second) << id << " question " << question;
            if (answers[question].second) answering[question].push_back(id);
        }
    }
    // The lists also fix the order in which ActionIDs gives its IDs, since answering is filled in
    // that order.
    EXPECT_EQ(answering[0], (std::vector{2001, 2002, 2003}));
    EXPECT_EQ(answering[1].size(), 17);
    EXPECT_EQ(answering[2], (std::vector{4001, 4002, 4003, 4004, 4005}));
    EXPECT_EQ(answering[3], (std::vector{3003, 3004}));
}

TEST(ActionMemoryTest, BlocksInUseNeverOverlap) {
    std::pmr::memory_resource& memory = ActionMemory();
    std::vector<std::pair<unsigned char*, std::size_t>> held;
    for (int round = 0; round < 3; ++round) {
        for (std::size_t bytes = 1; bytes <= 300; bytes += 7)
            held.emplace_back(static_cast<unsigned char*>(memory.allocate(bytes)), bytes);
        // Every block is filled before any is checked, so that an overlap would show as bytes of a
        // later index. At most 76 blocks are held at once, so each index fits in one byte and
        // stays distinct.
        for (std::size_t i = 0; i < held.size(); ++i) std::memset(held[i].first, static_cast<int>(i), held[i].second);
        for (std::size_t i = 0; i < held.size(); ++i) {
            const auto [block, bytes] = held[i];
            EXPECT_EQ(std::count(block, block + bytes, static_cast<unsigned char>(i)), bytes) << round << ": " << i;
        }
        // Give back every other block, so that the next round is served partly from blocks given back.
        for (std::size_t i = held.size(); i-- > 0;) {
            if (i % 2 == 0) continue;
            // A memory resource needs the same size back that was asked for, which is why sizes
            // are kept beside the pointers.
            memory.deallocate(held[i].first, held[i].second);
            held.erase(held.begin() + static_cast<std::ptrdiff_t>(i));
        }
    }
    for (const auto& [block, bytes] : held) memory.deallocate(block, bytes);
}

TEST_F(ActionsTest, WhereAPlayedCardGoes) {
    // The first element names its type because the braced ones after it cannot be deduced on their
    // own.
    for (const auto& [fields, pile] : {std::pair(R"("goTrue": 1)", Used),
                                       {R"("goTrue": 2)", Exiled},
                                       {R"("goTrue": 4)", Destoryed},
                                       {R"("goTrue": 5)", Unused},
                                       {R"("goIF": 10000, "goFalse": 6)", InHand}}) {
        Start("", fields);
        // A card already in the draw pile makes the index 0 below prove that the played card goes
        // on top.
        Deal(kStrike, Unused);
        const CardPtr card = Deal(kSubject);
        Play(card);
        EXPECT_EQ(Hero().Item(pile)[0], card) << fields;
    }
}

TEST_F(ActionsTest, ThePlayCheck) {
    using enum CardStatus::StatusType;
    const auto status = [&](const CardPtr& card) { return Hero().CanUseCard(card).Type; };
    // Each status is read twice: with nothing played and another card in hand, then with `other`
    // played, when the card is the last in hand and would be the second play.
    for (const auto& [fields, atFirst, asLastAndSecond] :
         {std::tuple(R"("condition": 101)", CannotPlayOut, CannotPlayOut),
          {R"("condition": 2, "condition_param": 2)", MustPlayWithoutOther, CanPlay},
          {R"("condition": 3, "condition_param": 2)", MustPlayAt, CanPlay},
          {R"("condition": 7)", CannotPlay, CannotPlay},
          {R"("time1": 0)", NotEnoughEnergy, NotEnoughEnergy}}) {
        Start("", fields);
        const CardPtr card = Deal(kSubject), other = Deal(kFree);
        EXPECT_EQ(status(card), atFirst) << fields;
        Play(other);
        EXPECT_EQ(status(card), asLastAndSecond) << fields;
    }

    Start("", R"("condition": 4, "cardType1": 3)");
    const CardPtr strike = Deal(kStrike), guard = Deal(kGuard), first = Deal(kSubject);
    EXPECT_EQ(status(strike), MustPlayAfter);
    // A card that fails the check is not played at all: no SP, HP or pile changes.
    EXPECT_EQ(Changes([&] { Play(strike); }), "");
    for (const int ban : {1030, 1031, 1032}) Give(Hero(), ban, 1);
    EXPECT_EQ(status(first), CannotUseGod);
    // Outside the hand the card no longer holds the others back, so the bans on attacks and skills
    // show in their statuses.
    first->SetState(Used);
    EXPECT_EQ(status(first), CardSetUpError);
    EXPECT_EQ(status(strike), CannotUseAttack);
    EXPECT_EQ(status(guard), CannotUseSkill);
    EXPECT_EQ(Foe().CanUseCard(strike).Type, OutOfRound);
}

}  // namespace
}  // namespace dusk
