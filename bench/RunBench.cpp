#include <benchmark/benchmark.h>
#include <malloc.h>

#include <fstream>
#include <sstream>

#include "engine/core/FrameLoop.h"
#include "framework/windows/TransitionPlayer.h"
#include "player/activities/Activities.h"
#include "player/activities/GameManager.h"
#include "playtest/runs/Runs.h"

namespace dusk {
namespace {

/// A run takes about 12,000.
constexpr int kMostMovesARun = 30000;

/// What the program has allocated and not freed. The GL driver's textures count, since it keeps them in memory here.
double HeapMegabytes() {
    const auto heap = mallinfo2();
    return static_cast<double>(heap.uordblks + heap.hblkhd) / 1e6;
}

/// What the system holds for the program alone: the heap with its holes, the driver's textures and the stacks, but not
/// the code of the program or its libraries.
double PrivateMegabytes() {
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);) {
        if (line.starts_with("RssAnon:")) return std::stod(line.substr(line.find_first_of("0123456789"))) / 1e3;
    }
    return 0;
}

/// Whole runs with nothing drawn, one seed after another.
void BM_GreedyRun(benchmark::State& state) {
    Log::SetPrintLevel(Log::Level::Fault);
    std::uint32_t seed = 0;
    for ([[maybe_unused]] auto round : state) {
        ++seed;
        std::ostringstream report;
        if (!PlayRuns({.seeds = {seed, seed}}, {}, report)) state.SkipWithError(report.str().c_str());
        // The game is gone by now, so what is left shows any growth.
        state.counters[seed == 1 ? "MB left after the first" : "MB left after the last"] = HeapMegabytes();
    }
}
BENCHMARK(BM_GreedyRun)->Iterations(20)->Unit(benchmark::kSecond);

/// Play until the game has come home from so many runs, with every frame prepared for drawing and a real picture
/// every 40 moves so that textures are loaded. A frame's time includes the bot's thinking. Memory is looked at after
/// every move and every picture.
void BM_PlayedFrames(benchmark::State& state) {
    using Clock = std::chrono::steady_clock;
    Log::SetPrintLevel(Log::Level::Fault);
    Bot bot({}, Policy::Greedy);
    bot.StartEngine();
    bot.Shoot();
    state.counters["MB of the bare GL driver"] = PrivateMegabytes();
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

    double peakHeap = 0, peakPrivate = 0;
    // A stay at home counts by its lowest reading, so that what passes (the cover of the way in, a window's blurred
    // backdrop, a picture not yet taken) does not look like growth.
    struct Stay {
        double resident = 1e9, allocated = 1e9;
    } stay, first, last;
    int turn = 0, homecomings = 0;
    bool home = true;
    const auto look = [&] {
        peakHeap = std::max(peakHeap, HeapMegabytes());
        peakPrivate = std::max(peakPrivate, PrivateMegabytes());
        const bool wasHome = std::exchange(home, GameManager::Instance().IsCurrent<LoginActivity>());
        if (home && !wasHome) {
            ++homecomings, stay = {};
            // The driver holds what the last picture drew until it draws the next, which the game does at once.
            frameStart.reset();
            bot.Shoot();
            frameStart.reset();
        }
        if (home) stay = {std::min(stay.resident, PrivateMegabytes()), std::min(stay.allocated, HeapMegabytes())};
        if (home || !wasHome || homecomings == 0) return;
        (homecomings == 1 ? first : last) = stay;
    };
    for ([[maybe_unused]] auto round : state) {
        // The last stay at home ends when the next run begins.
        while ((homecomings < state.range(0) || home) && turn < kMostMovesARun * (state.range(0) + 1)) {
            bot.Play();
            for (int frame = 0; frame < 4; ++frame) bot.GetApplication().StepAndRecord();
            look();
            if (++turn % 40 != 0) continue;
            frameStart.reset();
            bot.Shoot();
            look();
            frameStart.reset();
        }
    }
    if (homecomings == 1) last = first;
    state.counters["moves"] = turn;
    state.counters["longest frame, ms"] = longest.count();
    state.counters["peak MB"] = peakPrivate;
    state.counters["peak MB allocated"] = peakHeap;
    state.counters["homecomings"] = homecomings;
    state.counters["MB at the first homecoming"] = first.resident;
    state.counters["MB at the last"] = last.resident;
    state.counters["MB allocated at the first homecoming"] = first.allocated;
    state.counters["MB allocated at the last"] = last.allocated;
}
BENCHMARK(BM_PlayedFrames)->ArgName("runs")->Arg(1)->Arg(20)->Iterations(1)->Unit(benchmark::kSecond);

}  // namespace
}  // namespace dusk
