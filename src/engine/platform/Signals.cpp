#include "engine/platform/Signals.h"

#include <atomic>
#include <csignal>
#include <cstdint>
#include <ctime>
#include <span>

#include <unistd.h>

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

/// How long a game asked to end may take to end by itself, in nanoseconds. A frame of loading, or the sync of a large
/// save, can take longer on a busy machine; the store is whole at any moment, so the game then ends at once.
constexpr long kGrace = 300'000'000;

/// Set off by the first end signal; none where the system gave no timer.
timer_t gDeadline{};
std::atomic<bool> gHasDeadline{false};

void DropSignal(int /*signal*/) {}

/// Says nothing: the game may be stuck in a write to the standard error.
void EndAtDeadline(int /*signal*/) { _exit(0); }

void TakeEndSignal(int signal) {
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    const std::int64_t at = std::max<std::int64_t>(1, now.tv_sec * std::int64_t{1'000'000'000} + now.tv_nsec);
    std::int64_t first = 0;
    if (gFirstEndSignal.compare_exchange_strong(first, at)) {
        const itimerspec after{.it_interval = {}, .it_value = {.tv_sec = 0, .tv_nsec = kGrace}};
        if (gHasDeadline.load()) timer_settime(gDeadline, 0, &after, nullptr);
        return;
    }
    if (at - first < kEcho) return;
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

void CatchEndSignals() {
    constexpr int kDeadline[] = {SIGALRM};
    Catch(kDeadline, EndAtDeadline, false);
    sigevent event{};
    event.sigev_notify = SIGEV_SIGNAL;
    event.sigev_signo = SIGALRM;
    gHasDeadline = timer_create(CLOCK_MONOTONIC, &event, &gDeadline) == 0;
    Catch(kEndSignals, TakeEndSignal, true);
}

bool IsEndSignalled() { return gFirstEndSignal.load() != 0; }

UnblockedSignals::UnblockedSignals() {
    const sigset_t taken = Taken();
    pthread_sigmask(SIG_UNBLOCK, &taken, &mBefore);
}

UnblockedSignals::~UnblockedSignals() { pthread_sigmask(SIG_SETMASK, &mBefore, nullptr); }

}  // namespace dusk
