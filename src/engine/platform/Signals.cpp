#include "engine/platform/Signals.h"

#include <atomic>
#include <csignal>
#include <span>

namespace dusk {
namespace {

/// Set by the handler of the end signals, which may do little else.
std::atomic<bool> gEndSignalled{false};
static_assert(std::atomic<bool>::is_always_lock_free);

constexpr int kWriteSignals[] = {SIGXFSZ, SIGPIPE};
constexpr int kEndSignals[] = {SIGTERM, SIGINT, SIGHUP};

void DropSignal(int /*signal*/) {}

void TakeEndSignal(int signal) {
    if (!gEndSignalled.exchange(true)) return;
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

}  // namespace

void CatchWriteSignals() { Catch(kWriteSignals, DropSignal, false); }

void CatchEndSignals() { Catch(kEndSignals, TakeEndSignal, true); }

bool IsEndSignalled() { return gEndSignalled.load(); }

}  // namespace dusk
