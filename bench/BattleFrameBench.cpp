#include <benchmark/benchmark.h>

#include "player/state/GamePlayer.h"
#include "playtest/Battle.h"

namespace dusk {
namespace {

void EnterTenCardBattle(Driver& driver) {
    driver.Start();
    EnterBattle(driver, 101, [] { GamePlayer::Instance().AddProperty(static_cast<int>(AttrEnum::DrawCard), 5); });
    UntilHeroTurn(driver);
    driver.Wait(2);
}

/// The same against a boss that has buffed itself for two rounds, with `artifacts` more in the hero's bar.
void EnterBossBattle(Driver& driver, int artifacts) {
    driver.Start();
    EnterBattle(driver, 109, [artifacts] {
        GamePlayer::Instance().AddProperty(static_cast<int>(AttrEnum::DrawCard), 5);
        const std::vector<int> some{1, 2, 3, 5, 11, 12, 101, 102};
        GamePlayer::Instance().AddArtifactRange({some.begin(), some.begin() + artifacts});
    });
    driver.UntilWindow("BattleVsUI");
    for (int round = 1; round < 3; ++round) {
        UntilHeroTurn(driver);
        driver.Tap("BtnEndOfRound");
    }
    UntilHeroTurn(driver);
    driver.Wait(2);
}

/// All of a frame but rasterising.
void BM_BattleFrame(benchmark::State& state) {
    Driver driver;
    state.range(0) < 0 ? EnterTenCardBattle(driver) : EnterBossBattle(driver, static_cast<int>(state.range(0)));
    state.counters["draw calls"] = static_cast<double>(driver.GetApplication().StepAndRecord().batches.size());
    for ([[maybe_unused]] auto round : state) driver.GetApplication().StepAndRecord();
}
/// -1 for the ten-card battle; otherwise the boss, with that many artifacts.
BENCHMARK(BM_BattleFrame)->Arg(-1)->Arg(0)->Arg(8)->Unit(benchmark::kMillisecond);

/// To be held against BM_FullScreenLayers/12.
void BM_BattleRaster(benchmark::State& state) {
    Driver driver;
    EnterTenCardBattle(driver);
    driver.Shoot();
    for ([[maybe_unused]] auto round : state) driver.Shoot();
}
BENCHMARK(BM_BattleRaster)->Unit(benchmark::kMillisecond)->MeasureProcessCPUTime()->UseRealTime();

}  // namespace
}  // namespace dusk
