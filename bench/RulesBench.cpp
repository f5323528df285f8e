/*
 * Plays battles through the rules alone, once to time them and once to compare how often each
 * school wins. Both benchmarks bring the game to MainUI, then build a BattleSetup by hand and give
 * it to a GameController. HeadlessBattle::Fight plays that battle to its result, asking ChooseCard
 * for the moves. Fixed seeds, for the local generator and for Util's, start each measurement from
 * the same draws.
 */
#include <benchmark/benchmark.h>

#include "battle/rules/HeadlessBattle.h"
#include "framework/core/Random.h"
#include "playtest/Driver.h"
#include "playtest/policy/BattlePolicy.h"
#include "tables/CardTables.h"
#include "tables/MonsterTables.h"
#include "tables/TableData.h"

namespace dusk {
namespace {

/// Whole battles with no view: a deck of the middle of a run, played at random, against each monster in turn.
void BM_RulesBattle(benchmark::State& state) {
    Driver driver;
    driver.Start();
    driver.UntilWindow("MainUI");

    BattleSetup setup{.hero = {.NowHp = 80, .MaxHp = 80, .MaxSp = 3, .coef_vulner = 5000, .draw_card = 5},
                      .deck = Table<CardClassifyTable>().GetCardsByClassify(1000001)};
    setup.deck.insert(setup.deck.end(), {1101, 2106, 1113, 2201, 1202, 1216, 2302, 1305, 1401, 1501});
    for (const int artifact : {2, 3, 11, 26}) setup.hero.Weapons.emplace_back(artifact);
    const auto& monsters = Table<MonsterTable>().table;

    // The interface can be made as it stands, so it serves as the stage, and one is shared by all
    // the battles.
    IBattleStage stage;
    // The local generator feeds ChooseCard and Util's is seeded apart from it. Both are seeded
    // once, before the loop, so successive battles differ while a repeat of the whole benchmark
    // starts alike.
    std::mt19937 random(1);
    Util::SetRandomSeed(1);
    std::size_t next = 0;
    for (auto _ : state) {
        // Only the monster changes between iterations. With 3 monsters the indices go 0, 1, 2, 0,
        // so a time is an average over those met.
        setup.monster = BattleSetup::Monster(monsters[next++ % monsters.size()].ID);
        GameController battle(setup, stage);
        benchmark::DoNotOptimize(
            HeadlessBattle::Fight(battle, [&random](GameController& it) { return ChooseCard(it, false, random); }));
    }
    // One battle is one item, which makes the library report battles per second.
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_RulesBattle)->Unit(benchmark::kMicrosecond);

/// How often each school wins by rules alone: its starting deck and eight of its other cards, played greedily, against
/// each monster in turn. The shares are the counters; they should stay near one another.
void BM_SchoolBattles(benchmark::State& state) {
    Driver driver;
    driver.Start();
    driver.UntilWindow("MainUI");

    constexpr int kBattles = 1000, kPicked = 8;
    const std::pair<const char*, int> schools[] = {{"Lantern", 1}, {"Blade", 2}, {"Bulwark", 3}, {"Blood", 4}};
    const auto& monsters = Table<MonsterTable>().table;
    IBattleStage stage;
    for (auto _ : state) {
        for (const auto& [name, school] : schools) {
            std::vector<int> cards;
            for (const auto& line : Table<CardInfoTable>().table) {
                // The hundreds of a card's ID name its school: 1202 / 100 is 12, which is 10 + 2,
                // so it belongs to Blade. Cards of rarity 0 stay out of the pool.
                if (line.ID / 100 == 10 + school && line.rarity > 0) cards.push_back(line.ID);
            }
            // Seeded anew for each school, so that its draws do not depend on the schools played
            // before it.
            std::mt19937 random(1);
            Util::SetRandomSeed(1);
            int wins = 0;
            for (int battle = 0; battle < kBattles; ++battle) {
                BattleSetup setup{.hero = {.NowHp = 80, .MaxHp = 80, .MaxSp = 3, .draw_card = 5},
                                  .deck = Table<CardClassifyTable>().GetCardsByClassify(1000001 + school),
                                  .monster = BattleSetup::Monster(monsters[battle % monsters.size()].ID)};
                // Picks may repeat a card. The pool must not be empty, since its size is the
                // divisor. The setup is built afresh for each battle, so picks do not pile up.
                for (int pick = 0; pick < kPicked; ++pick) setup.deck.push_back(cards[random() % cards.size()]);
                GameController fight(setup, stage);
                const auto policy = [&random](GameController& it) { return ChooseCard(it, true, random); };
                // Adds 1 for a win; a loss, an escape or no result adds 0. With 620 wins of 1,000
                // the counter shows 0.62.
                wins += HeadlessBattle::Fight(fight, policy) == BattleResultEnum::Win;
            }
            state.counters[name] = static_cast<double>(wins) / kBattles;
        }
    }
}
// A single pass already plays 1,000 battles for each of the four schools.
BENCHMARK(BM_SchoolBattles)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace
}  // namespace dusk
