#include "engine/platform/Signals.h"

#include <atomic>
#include <csignal>
#include <cstdint>
#include <ctime>
#include <span>

namespace dusk {
namespace {

constexpr int kWriteSignals[] = {SIGXFSZ, SIGPIPE};
constexpr int kEndSignals[] = {SIGTERM, SIGINT, SIGHUP};

/// One request to end can come twice in a row, as `timeout` sends its signal both to the game and to the game's
/// process group. Nanoseconds.
constexpr std::int64_t kEcho = 100'000'000;

/// When the first end signal came, in nanoseconds of the monotonic clock; 0 before. Set by the handler of the end
/// signals, which may do little else.
std::atomic<std::int64_t> gFirstEndSignal{0};
static_assert(std::atomic<std::int64_t>::is_always_lock_free);

void DropSignal(int /*signal*/) {}

void TakeEndSignal(int signal) {
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    const std::int64_t at = std::max<std::int64_t>(1, now.tv_sec * std::int64_t{1'000'000'000} + now.tv_nsec);
    std::int64_t first = 0;
    if (gFirstEndSignal.compare_exchange_strong(first, at) || at - first < kEcho) return;
    // Blocked while this runs, so it is delivered on return, by its default: the process ends.
    struct sigaction usual{};
    usual.sa_handler = SIG_DFL;
    sigemptyset(&usual.sa_mask);
    sigaction(signal, &usual, nullptr);
    raise(signal);
}

/// Catches `signals` with `handler`, and unblocks them in this thread, where a parent may have left them blocked.
/// With `keepIgnored`, one that was ignored from the start stays so, as a game started under nohup outlives its
/// terminal.
void Catch(std::span<const int> signals, void (*handler)(int), bool keepIgnored) {
    struct sigaction action{};
    action.sa_handler = handler;
    action.sa_flags = SA_RESTART;
    sigemptyset(&action.sa_mask);
    sigset_t caught;
    sigemptyset(&caught);
    for (const int signal : signals) {
        struct sigaction before{};
        sigaction(signal, nullptr, &before);
        if (keepIgnored && before.sa_handler == SIG_IGN) continue;
        sigaction(signal, &action, nullptr);
        sigaddset(&caught, signal);
    }
    pthread_sigmask(SIG_UNBLOCK, &caught, nullptr);
}

/// All the signals that the set-up takes.
sigset_t Taken() {
    sigset_t taken;
    sigemptyset(&taken);
    for (const int signal : kWriteSignals) sigaddset(&taken, signal);
    for (const int signal : kEndSignals) sigaddset(&taken, signal);
    return taken;
}

}  // namespace

void CatchWriteSignals() { Catch(kWriteSignals, DropSignal, false); }

void CatchEndSignals() { Catch(kEndSignals, TakeEndSignal, true); }

bool IsEndSignalled() { return gFirstEndSignal.load() != 0; }

UnblockedSignals::UnblockedSignals() {
    const sigset_t taken = Taken();
    pthread_sigmask(SIG_UNBLOCK, &taken, &mBefore);
}

UnblockedSignals::~UnblockedSignals() { pthread_sigmask(SIG_SETMASK, &mBefore, nullptr); }

}  // namespace dusk
