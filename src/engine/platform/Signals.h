#pragma once

#include <chrono>
#include <csignal>

namespace dusk {

// How a program of the game takes the system's signals. Each is set up once, first thing, and never undone.
// What they take is caught, neither ignored nor blocked: a caught signal is back to its default in any program started
// from here (a browser, say), since starting a program resets what is caught, and keeps what is ignored or blocked.

/// A write past a file-size limit (SIGXFSZ, as a shared-memory file of the sound library's makes at launch) or to a
/// closed pipe (SIGPIPE, a log read by `head`, say) would end the process. Caught, the write fails instead: one to a
/// file as on a full disk, and one to the log is dropped.
void CatchWriteSignals();

/// How long a game asked to end may take to end by itself: 1.5 s. An end waits on no disk, but a frame of loading takes
/// a while on a busy machine, and longer where the address sanitizer's checks slow the game several times over. A game
/// stuck past it (in a write to a paused terminal) still ends within 2 s; the store is whole at any moment.
extern const std::chrono::milliseconds kEndGrace;

/// SIGTERM, SIGINT and SIGHUP (the terminal closed) ask the game to end: see `IsEndSignalled`. A game that has not
/// ended `kEndGrace` after the first of them, stuck before its next frame, ends at once with exit code 128 + that
/// signal's number (143 for SIGTERM), never 0; later ones change nothing. One that was ignored from the start, as
/// SIGHUP is under nohup, stays ignored.
void CatchEndSignals();

/// Whether one of the end signals has come since `CatchEndSignals`.
bool IsEndSignalled();

/// Ends the process at once with exit code 0, for a game asked to end that has closed its store: what is left, such as
/// the window, the system takes down at exit.
[[noreturn]] void EndGracefully();

/// While this lives, the signals above are unblocked in this thread, so that a program started from it has them
/// unblocked too: a library may have blocked them here since (the JACK client, which the sound library tries, blocks
/// SIGPIPE).
class UnblockedSignals {
public:
    UnblockedSignals();
    ~UnblockedSignals();
    UnblockedSignals(const UnblockedSignals&) = delete;
    UnblockedSignals& operator=(const UnblockedSignals&) = delete;

private:
    sigset_t mBefore;
};

}  // namespace dusk
