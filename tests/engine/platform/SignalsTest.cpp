// Each case sets the signals up in a child process of its own, since they stay set up for the process's life.
#include "engine/platform/Signals.h"

#include <SDL.h>
#include <poll.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <cstring>
#include <thread>

#include "engine/storage/Files.h"
#include "support/engine/TestContent.h"

namespace dusk {
namespace {

using namespace std::chrono_literals;

/// Runs `child` in a child process that ends when it returns; its exit status is as `waitpid` tells it.
template <typename Child>
pid_t Fork(Child child) {
    const pid_t id = fork();
    if (id == 0) {
        child();
        _exit(0);
    }
    return id;
}

/// The status of `id` once it has ended, or none when it is still running after `patience`.
std::optional<int> Ended(pid_t id, std::chrono::steady_clock::duration patience) {
    for (const auto end = std::chrono::steady_clock::now() + patience;; std::this_thread::sleep_for(5ms)) {
        int status = 0;
        if (waitpid(id, &status, WNOHANG) == id) return status;
        if (std::chrono::steady_clock::now() > end) return std::nullopt;
    }
}

/// In a game of `Fork`: whether an end signal comes within a few seconds.
bool AwaitEndSignal() {
    for (int wait = 0; wait < 5000 && !IsEndSignalled(); ++wait) std::this_thread::sleep_for(1ms);
    return IsEndSignalled();
}

/// A pipe between the test and a game of `Fork`, over which one says a letter at a time.
struct Line {
    Line() { pipe(ends); }
    ~Line() {
        for (const int end : ends) close(end);
    }
    void Say(char what) const { write(ends[1], &what, 1); }
    /// Whether `what` is the next letter said, within a few seconds. A signal caught meanwhile cuts a wait short.
    bool Heard(char what) const {
        pollfd said{.fd = ends[0], .events = POLLIN};
        int ready = 0;
        while ((ready = poll(&said, 1, 5000)) < 0 && errno == EINTR) {
        }
        char letter = 0;
        return ready == 1 && read(ends[0], &letter, 1) == 1 && letter == what;
    }
    int ends[2] = {-1, -1};
};

TEST(SignalsTest, AGameStuckAfterAnEndSignalEndsSoonWithThatSignalsStatusWhateverComesNext) {
    struct Case {
        int first;
        /// Sent half a grace after the first, unless 0: well after the echo of a signal that `timeout` sends both to
        /// the game and to its process group.
        int second;
    };
    const Case cases[] = {{SIGTERM, 0}, {SIGHUP, SIGINT}, {SIGINT, SIGTERM}, {SIGTERM, SIGTERM}};
    for (const Case& test : cases) {
        const std::string name =
            fmt::format("{} then {}", strsignal(test.first), test.second ? strsignal(test.second) : "none");
        const Line told;
        // Stuck much longer than a player waits, as in a frame of loading or the sync of a large save on a busy
        // machine.
        const pid_t game = Fork([&] {
            CatchEndSignals();
            told.Say('+');
            if (AwaitEndSignal()) told.Say('!');
            std::this_thread::sleep_for(10s);
            _exit(3);
        });
        ASSERT_TRUE(told.Heard('+')) << name;
        const auto signalled = std::chrono::steady_clock::now();
        kill(game, test.first);
        ASSERT_TRUE(told.Heard('!')) << name;
        if (test.second) {
            std::this_thread::sleep_until(signalled + kEndGrace / 2);
            kill(game, test.second);
        }
        // The deadline cannot come early, however busy the machine.
        std::optional<int> status = Ended(game, kEndGrace - 50ms - (std::chrono::steady_clock::now() - signalled));
        EXPECT_FALSE(status) << name << ": ended before its deadline";
        if (!status) status = Ended(game, 5s);
        if (!status) kill(game, SIGKILL), waitpid(game, nullptr, 0);
        ASSERT_TRUE(status) << name;
        EXPECT_LT(std::chrono::steady_clock::now() - signalled, kEndGrace + 200ms) << name;
        EXPECT_TRUE(WIFEXITED(*status) && WEXITSTATUS(*status) == 128 + test.first) << name << ": status " << *status;
    }
}

TEST(SignalsTest, AGameThatEndsSoonAfterAnEndSignalEndsWithItsOwnStatus) {
    const Line told, go;
    // It ends as soon as it is told to, after the signal and its echo.
    const pid_t game = Fork([&] {
        CatchEndSignals();
        told.Say('+');
        if (AwaitEndSignal()) told.Say('!');
        if (!go.Heard('!')) _exit(3);
        _exit(0);
    });
    ASSERT_TRUE(told.Heard('+'));
    kill(game, SIGTERM);
    ASSERT_TRUE(told.Heard('!'));
    kill(game, SIGTERM);
    go.Say('!');
    const std::optional<int> status = Ended(game, 5s);
    if (!status) kill(game, SIGKILL), waitpid(game, nullptr, 0);
    ASSERT_TRUE(status);
    EXPECT_TRUE(WIFEXITED(*status) && WEXITSTATUS(*status) == 0) << *status;
}

TEST(SignalsTest, AnEndSignalIgnoredFromTheStartStaysIgnored) {
    const pid_t game = Fork([] {
        std::signal(SIGHUP, SIG_IGN);
        CatchEndSignals();
        raise(SIGHUP);
        if (IsEndSignalled()) _exit(1);
    });
    const std::optional<int> status = Ended(game, 10s);
    ASSERT_TRUE(status);
    EXPECT_TRUE(WIFEXITED(*status) && WEXITSTATUS(*status) == 0) << *status;
}

/// The signals of which a program reports its disposition and mask.
std::uint64_t Bits(std::initializer_list<int> signals) {
    std::uint64_t bits = 0;
    for (const int signal : signals) bits |= std::uint64_t{1} << (signal - 1);
    return bits;
}

TEST(SignalsTest, AProgramThatTheGameStartsHasTheDefaultSignals) {
    const TemporaryFolder folder;
    // SDL opens a link with the first xdg-open on the path: this one tells what it was given. Not a shell, which would
    // clear the mask.
    const std::filesystem::path opener = folder.path / "xdg-open", told = folder.path / "told";
    ASSERT_TRUE(WriteFile(opener, fmt::format("#!/usr/bin/perl\n"
                                              "open(my $in, '<', '/proc/self/status') or die;\n"
                                              "open(my $out, '>', '{0}.part') or die;\n"
                                              "print $out grep(/^Sig/, <$in>);\n"
                                              "close($out);\n"
                                              "rename('{0}.part', '{0}');\n",
                                              told.string())));
    std::filesystem::permissions(opener, std::filesystem::perms::owner_all);
    const std::uint64_t taken = Bits({SIGPIPE, SIGXFSZ, SIGTERM, SIGINT, SIGHUP});

    const pid_t game = Fork([&] {
        const auto block = [](std::initializer_list<int> signals) {
            sigset_t blocked;
            sigemptyset(&blocked);
            for (const int signal : signals) sigaddset(&blocked, signal);
            pthread_sigmask(SIG_BLOCK, &blocked, nullptr);
        };
        // As a parent may leave them.
        block({SIGPIPE, SIGTERM, SIGHUP});
        std::signal(SIGXFSZ, SIG_IGN);
        CatchWriteSignals();
        CatchEndSignals();
        // As a library may, since.
        block({SIGPIPE});
        const char* path = std::getenv("PATH");
        setenv("PATH", (folder.path.string() + ':' + (path ? path : "")).c_str(), 1);
        {
            const UnblockedSignals unblocked;
            if (SDL_OpenURL("https://example.org/") != 0) _exit(1);
        }
        sigset_t now;
        pthread_sigmask(SIG_BLOCK, nullptr, &now);
        if (sigismember(&now, SIGPIPE) != 1) _exit(2);
    });
    const std::optional<int> status = Ended(game, 10s);
    ASSERT_TRUE(status && WIFEXITED(*status) && WEXITSTATUS(*status) == 0) << status.value_or(-1);

    std::optional<std::string> said;
    for (int wait = 0; wait < 1000 && !(said = ReadFile(told)); ++wait) std::this_thread::sleep_for(10ms);
    ASSERT_TRUE(said);
    const auto field = [&](std::string_view name) {
        const std::size_t at = said->find(fmt::format("{}:\t", name));
        return at == std::string::npos ? ~std::uint64_t{0} : std::stoull(said->substr(at + 8, 16), nullptr, 16);
    };
    EXPECT_EQ(field("SigIgn") & taken, 0u) << *said;
    EXPECT_EQ(field("SigBlk") & taken, 0u) << *said;
}

}  // namespace
}  // namespace dusk
