#include "engine/platform/Signals.h"

#include <atomic>
#include <csignal>
#include <ctime>
#include <span>

#include <unistd.h>

namespace dusk {

const std::chrono::milliseconds kEndGrace{1500};

namespace {

constexpr int kWriteSignals[] = {SIGXFSZ, SIGPIPE};
constexpr int kEndSignals[] = {SIGTERM, SIGINT, SIGHUP};

/// The first end signal that came; 0 before. Set by the handler of the end signals, which may do little else.
std::atomic<int> gEndSignal{0};

/// Set off by the first end signal. Where the system gave no timer, an alarm of a second stands in.
timer_t gDeadline{};
std::atomic<bool> gHasDeadline{false};

void DropSignal(int /*signal*/) {}

/// Says nothing: the game may be stuck in a write to the standard error. The status is the one that a shell gives a
/// program ended by that signal, so that a forced end never passes for a graceful one. An alarm with no end signal
/// before it is not ours.
void EndAtDeadline(int /*signal*/) {
    if (const int signal = gEndSignal.load()) _exit(128 + signal);
}

/// Only the first one counts: the deadline that it sets ends the game soon enough, so a later one changes nothing.
void TakeEndSignal(int signal) {
    int none = 0;
    if (!gEndSignal.compare_exchange_strong(none, signal)) return;
    const itimerspec after{
        .it_interval = {},
        .it_value = {.tv_sec = kEndGrace.count() / 1000, .tv_nsec = kEndGrace.count() % 1000 * 1'000'000}};
    if (!gHasDeadline.load() || timer_settime(gDeadline, 0, &after, nullptr) != 0) alarm(1);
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

bool IsEndSignalled() { return gEndSignal.load() != 0; }

void EndGracefully() { _exit(0); }

UnblockedSignals::UnblockedSignals() {
    const sigset_t taken = Taken();
    pthread_sigmask(SIG_UNBLOCK, &taken, &mBefore);
}

UnblockedSignals::~UnblockedSignals() { pthread_sigmask(SIG_SETMASK, &mBefore, nullptr); }

}  // namespace dusk
