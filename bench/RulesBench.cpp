#include <benchmark/benchmark.h>

#include "battle/rules/HeadlessBattle.h"
#include "framework/core/Random.h"
#include "playtest/Driver.h"
#include "playtest/policy/BattlePolicy.h"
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

    IBattleStage stage;
    std::mt19937 random(1);
    Util::SetRandomSeed(1);
    std::size_t next = 0;
    for (auto _ : state) {
        setup.monster = BattleSetup::Monster(monsters[next++ % monsters.size()].ID);
        GameController battle(setup, stage);
        benchmark::DoNotOptimize(
            HeadlessBattle::Fight(battle, [&random](GameController& it) { return ChooseCard(it, false, random); }));
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_RulesBattle)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace dusk
