/*
 * Plays one seeded battle twice, first through the running game and then on the bare rules, and
 * demands the same course from both. Follow drives either run: it waits for the hero's turn,
 * records Describe's line and plays ChooseCard's pick. OnScreen and ByTheRules supply the waiting
 * and the playing. The screen run has to come first, because the monster's skills found there are
 * copied into the second setup.
 */
#include <gtest/gtest.h>

#include "battle/rules/HeadlessBattle.h"
#include "player/state/GamePlayer.h"
#include "playtest/Battle.h"
#include "playtest/policy/BattlePolicy.h"
#include "tables/TableData.h"

namespace dusk {
namespace {

constexpr std::size_t kMostMoves = 40;

/// A line for each moment at which the hero may act, and one for the end.
using Course = std::vector<std::string>;

// Card IDs are written in pile order, so two battles whose shuffles differ give different lines
// even when their card counts agree.
std::string Describe(GameController& battle) {
    std::string text = fmt::format("result {}", static_cast<int>(battle.winFlag()));
    for (const PlayerPtr& fighter : battle.Players()) {
        text += fmt::format("; hp {} block {} energy {}", fighter->NowHp(), fighter->BlockVal(), fighter->NowSp());
        for (const BufferPtr& buffer : fighter->bufferList)
            text += fmt::format(" {}x{}", buffer->configRef.name, buffer->num);
        for (const CardCountry pile : {CardCountry::Unused, CardCountry::InHand, CardCountry::Used}) {
            text += " |";
            for (const CardPtr& card : fighter->Item(pile).Datas()) text += fmt::format(" {}", card->ID);
        }
    }
    return text;
}

/// `wait` runs until the hero may act; at the end it lets the last turn run out, and gives false.
/// `play` takes null to end the turn.
Course Follow(GameController& battle, const std::function<bool()>& wait, const std::function<void(CardPtr)>& play) {
    // The default seed is fixed, so both runs offer ChooseCard the same random numbers.
    std::mt19937 dice;
    Course course;
    // The wait comes before the count: after 40 moves it still runs once more, and the closing
    // line makes 41.
    while (wait() && course.size() < kMostMoves) {
        course.push_back(Describe(battle));
        play(ChooseCard(battle, false, dice));
    }
    course.push_back(Describe(battle));
    return course;
}

Course OnScreen(Driver& driver) {
    const auto wait = [&] {
        UntilHeroTurn(driver);
        if (!IsHeroTurn()) driver.Wait(10);
        return IsHeroTurn();
    };
    return Follow(*CurrentBattle(), wait, [&](const CardPtr& card) {
        driver.Wait(1.6f);  // A new card takes a while to land.
        card ? driver.Drag(card->AttachedGO, {0, 450}) : driver.Tap("BtnEndOfRound");
        driver.Step(2);
    });
}

Course ByTheRules(BattleSetup setup) {
    // Handed to the battle by reference, so it is declared first and outlives it.
    IBattleStage noStage;
    GameController battle(std::move(setup), noStage);
    const auto wait = [&] {
        if (HeadlessBattle::UntilHeroActs(battle)) return true;
        // Twenty steps of one second stand for the time that the screen run spends waiting at the
        // end.
        for (int second = 0; second < 20; ++second) battle.Update(1);
        return false;
    };
    return Follow(battle, wait,
                  [&](const CardPtr& card) { card ? battle.PlayCardFromHand(card) : battle.playerControllEnd(); });
}

class SameBattleTest : public testing::TestWithParam<int> {};

TEST_P(SameBattleTest, TheSameSeedAndMovesGiveTheSameBattleWithAndWithoutTheScreen) {
    const int monsterID = GetParam();
    Driver driver;
    driver.Start();
    EnterBattle(driver, monsterID, [&] {
        std::vector<int> cards;
        for (const auto& line : Table<CardInfoTable>().table) {
            if (line.buyCost > 0) cards.push_back(line.ID);
        }
        // Seeding with the monster's ID gives a parameter the same twelve cards on each run.
        std::ranges::sample(cards, std::back_inserter(GamePlayer::Instance().mListCardPile()), 12,
                            std::mt19937(monsterID));
    });
    // A monster's extra skill is the one draw that is not seeded.
    const std::vector<WeaponData> skills = CurrentBattle()->Monster().Property.Weapons;
    const Course shown = OnScreen(driver);
    // Asks for at least three moves and the closing line, so that an early end cannot pass as
    // agreement.
    ASSERT_GT(shown.size(), 3u);

    BattleSetup setup = BattleSetup::FromRun();
    setup.monster->Weapons = skills;
    const Course ruled = ByTheRules(std::move(setup));
    ASSERT_EQ(shown.size(), ruled.size());
    for (std::size_t move = 0; move < shown.size(); ++move) ASSERT_EQ(shown[move], ruled[move]) << "move " << move;
    EXPECT_EQ(driver.Faults(), std::vector<std::string>{});
}

INSTANTIATE_TEST_SUITE_P(Monsters, SameBattleTest, testing::Values(101, 105, 106, 109, 204, 207, 303, 309));

}  // namespace
}  // namespace dusk
