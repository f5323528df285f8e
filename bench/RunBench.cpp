#include <benchmark/benchmark.h>
#include <malloc.h>

#include <sstream>

#include "engine/core/FrameLoop.h"
#include "framework/windows/TransitionPlayer.h"
#include "playtest/runs/Runs.h"

namespace dusk {
namespace {

/// What the program has allocated. The GL driver's textures count, since it keeps them in memory here.
double HeapMegabytes() { return static_cast<double>(mallinfo2().uordblks + mallinfo2().hblkhd) / 1e6; }

/// Whole runs with nothing drawn, one seed after another.
void BM_GreedyRun(benchmark::State& state) {
    Log::SetPrintLevel(Log::Level::Fault);
    std::uint32_t seed = 0;
    for ([[maybe_unused]] auto round : state) {
        ++seed;
        std::ostringstream report;
        if (!PlayRuns({.seeds = {seed, seed}}, {}, report)) state.SkipWithError(report.str().c_str());
        state.counters[seed == 1 ? "MB after the first" : "MB after the last"] = HeapMegabytes();
    }
}
BENCHMARK(BM_GreedyRun)->Iterations(20)->Unit(benchmark::kSecond);

/// Half an hour of play with every frame prepared for drawing, and a real picture every few seconds so that textures
/// are loaded. A frame's time includes the bot's thinking.
void BM_PlayedFrames(benchmark::State& state) {
    using Clock = std::chrono::steady_clock;
    Log::SetPrintLevel(Log::Level::Fault);
    Bot bot({}, Policy::Greedy);
    bot.StartEngine();
    bot.Shoot();
    state.counters["MB of the bare GL driver"] = HeapMegabytes();
    bot.Start();
    Scope timing;
    std::optional<Clock::time_point> frameStart;
    std::chrono::duration<double, std::milli> longest{0};
    Service<FrameLoop>().On(Phase::Destroy) +=
        {&timing, [&] {
             const bool covered = TransitionPlayer::Instance().IsPlaying();
             if (frameStart && !covered) longest = std::max<decltype(longest)>(longest, Clock::now() - *frameStart);
             frameStart = covered ? std::nullopt : std::optional(Clock::now());
         }};

    double peak = 0;
    int turn = 0;
    for ([[maybe_unused]] auto round : state) {
        bot.Play();
        for (int frame = 0; frame < 4; ++frame) bot.GetApplication().StepAndRecord();
        if (++turn % 40 != 0) continue;
        frameStart.reset();
        bot.Shoot();
        peak = std::max(peak, HeapMegabytes());
        frameStart.reset();
    }
    state.counters["longest frame, ms"] = longest.count();
    state.counters["peak MB"] = peak;
}
BENCHMARK(BM_PlayedFrames)->Iterations(12000)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace dusk
