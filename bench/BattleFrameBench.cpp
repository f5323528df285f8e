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

/// All of a frame but rasterising.
void BM_BattleFrame(benchmark::State& state) {
    Driver driver;
    EnterTenCardBattle(driver);
    state.counters["draw calls"] = static_cast<double>(driver.GetApplication().StepAndRecord().batches.size());
    for ([[maybe_unused]] auto round : state) driver.GetApplication().StepAndRecord();
}
BENCHMARK(BM_BattleFrame)->Unit(benchmark::kMillisecond);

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
