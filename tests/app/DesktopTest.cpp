// The real program, in a real window, under a real mouse.
#include <fcntl.h>
#include <spawn.h>
#include <sys/stat.h>
#include <sys/wait.h>

#include <csignal>
#include <fstream>
#include <list>
#include <optional>
#include <regex>
#include <thread>

#include <fmt/ranges.h>

#include "engine/platform/FolderLock.h"
#include "engine/platform/Signals.h"
#include "engine/storage/Files.h"
#include "engine/storage/Preferences.h"
#include "playtest/Driver.h"
#include "support/engine/OwnFileSystem.h"
#include "support/engine/TestContent.h"

namespace dusk {
namespace {

using namespace std::chrono_literals;

/// How long a SIGTERM may take to end the game: its grace, and a while for the system to take the process down.
const auto kEndPatience = kEndGrace + 500ms;

// A 4:3 window, so that the picture has a bar above and below it.
constexpr int kWidth = 640, kHeight = 360, kBar = 60;
constexpr std::size_t kDamagedProfileBytes = 30 << 20;

/// A child process whose output goes to a file, or with none to a pipe that no one reads, or to a descriptor. It is
/// stopped when this goes.
class Process {
public:
    Process(std::vector<std::string> command, std::filesystem::path output, int descriptor = -1)
        : mOutput(std::move(output)) {
        std::vector<char*> arguments(command.size() + 1);
        std::ranges::transform(command, arguments.begin(), [](std::string& word) { return word.data(); });
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        int closed[2] = {-1, -1};
        if (descriptor >= 0) {
            posix_spawn_file_actions_adddup2(&actions, descriptor, 1);
        } else if (!mOutput.empty()) {
            posix_spawn_file_actions_addopen(&actions, 1, mOutput.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
        } else if (pipe2(closed, O_CLOEXEC) == 0) {
            posix_spawn_file_actions_adddup2(&actions, closed[1], 1);
        }
        posix_spawn_file_actions_adddup2(&actions, 1, 2);
        const int error = posix_spawnp(&mId, arguments[0], &actions, nullptr, arguments.data(), environ);
        posix_spawn_file_actions_destroy(&actions);
        for (const int end : closed)
            if (end >= 0) close(end);
        if (error != 0) throw std::runtime_error("cannot run " + command[0]);
    }
    Process(Process&& other) noexcept
        : mId(std::exchange(other.mId, 0)), mExitCode(other.mExitCode), mOutput(std::move(other.mOutput)) {}
    Process(const Process&) = delete;
    Process& operator=(const Process&) = delete;
    ~Process() { Stop(); }

    /// The exit code, or -1 after a crash.
    int Wait() { return Reap(0) ? mExitCode : -1; }
    /// Whether it has ended, without waiting.
    bool HasEnded() { return Reap(WNOHANG); }
    bool Signal(int signal) const { return mId != 0 && kill(mId, signal) == 0; }
    int Stop(int signal = SIGTERM) { return Signal(signal) ? Wait() : -1; }
    /// Whether its main thread waits to write to a pipe, as the system tells it.
    bool WaitsToWriteToAPipe() const {
        std::ifstream where(fmt::format("/proc/{}/wchan", mId));
        std::string function;
        return std::getline(where, function) && function.find("pipe_write") != std::string::npos;
    }
    /// Whether it ended by `signal`, once it has ended.
    bool EndedBy(int signal) const { return mId == 0 && mSignal == signal; }
    std::string Output() const { return ReadFile(mOutput).value_or(""); }

private:
    bool Reap(int options) {
        int status = 0;
        if (mId != 0 && waitpid(mId, &status, options) != mId) return false;
        if (std::exchange(mId, 0) != 0) {
            mExitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
            mSignal = WIFSIGNALED(status) ? WTERMSIG(status) : 0;
        }
        return true;
    }

    pid_t mId = 0;
    int mExitCode = -1;
    int mSignal = 0;
    std::filesystem::path mOutput;
};

bool Eventually(const std::function<bool()>& done, std::chrono::seconds patience,
                std::chrono::milliseconds every = 100ms) {
    for (const auto end = std::chrono::steady_clock::now() + patience; !done(); std::this_thread::sleep_for(every)) {
        if (std::chrono::steady_clock::now() > end) return false;
    }
    return true;
}

/// An X server of its own, which keeps its screen in a file in `folder`, and what was set on it when its last client
/// leaves, as a desktop's settings stay.
class Screen {
public:
    Screen(const std::filesystem::path& folder, glm::ivec2 size)
        : mFolder(folder),
          mSize(size),
          mServer({"Xvfb", "-displayfd", "1", "-nolisten", "tcp", "-noreset", "-fbdir", folder, "-screen", "0",
                   fmt::format("{}x{}x24", size.x, size.y)},
                  folder / "server.log") {}

    /// The display's name, such as ":1", once the server is ready; empty if it is not ready in time.
    std::string Name() const {
        std::smatch number;
        std::string said;
        const std::regex numberLine("^(\\d+)\n", std::regex::multiline);
        if (!Eventually([&] { return std::regex_search(said = mServer.Output(), number, numberLine); }, 30s)) return "";
        return ':' + number.str(1);
    }

    /// How far the screen, from `corner` (its top left) on, is from `picture`, from 0 to 1.
    float Distance(const Bitmap& picture, glm::ivec2 corner) const {
        // The file ends with the screen's BGRX pixels, row by row from the top.
        const std::string screen = ReadFile(mFolder / "Xvfb_screen0").value();
        const std::size_t width = picture.width, height = picture.height, stride = mSize.x;
        const std::size_t first = screen.size() - 4 * stride * mSize.y + 4 * (stride * corner.y + corner.x);
        double sum = 0;
        for (std::size_t y = 0; y < height; ++y) {
            for (std::size_t x = 0; x < width; ++x) {
                const std::uint8_t* pixel = &picture.pixels[4 * (y * width + x)];
                const char* shown = &screen[first + 4 * (y * stride + x)];
                for (std::size_t channel = 0; channel < 3; ++channel) {
                    sum += std::abs(static_cast<std::uint8_t>(shown[2 - channel]) - pixel[channel]);
                }
            }
        }
        return static_cast<float>(sum / (width * height * 3 * 255.0));
    }

private:
    std::filesystem::path mFolder;
    glm::ivec2 mSize;
    Process mServer;
};

struct Rehearsal {
    /// The screen at rest before the first tap, and after each.
    std::vector<Bitmap> pictures;
    std::vector<Vec2> taps;
};

/// The headless game at `size`.
Rehearsal Rehearse(glm::ivec2 size, std::initializer_list<std::string_view> buttons) {
    Driver driver({.width = size.x, .height = size.y});
    Rehearsal rehearsal;
    const auto settle = [&] {
        driver.Wait(4);
        rehearsal.pictures.push_back(driver.Shoot());
    };
    driver.Start();
    settle();
    for (const std::string_view button : buttons) {
        driver.TapAt(rehearsal.taps.emplace_back(driver.Reach(button)));
        settle();
    }
    return rehearsal;
}

struct RunOptions {
    /// No file it writes can grow beyond this many bytes, when it is given.
    std::optional<int> largestFile;
    /// Where its output goes, in the test's folder; with none, to a pipe that no one reads.
    std::filesystem::path log = "game.log";
    /// Whether a small window is asked for where the arguments ask for no size.
    bool isSmall = true;
};

class DesktopTest : public testing::Test {
protected:
    Process Launch(const std::string& display) const {
        return Run({"DISPLAY=" + display}, {"--data-dir", mFolder / "data"});
    }
    /// The game in the test's folder, with `settings` in its environment: "NAME=value" sets one and "NAME" unsets it.
    Process Run(const std::vector<std::string>& settings, const std::vector<std::string>& arguments,
                const RunOptions& options = {}) const {
        return {Command(settings, arguments, options),
                options.log.empty() ? std::filesystem::path() : mFolder / options.log};
    }
    /// The command line that runs the game so.
    std::vector<std::string> Command(const std::vector<std::string>& settings,
                                     const std::vector<std::string>& arguments, const RunOptions& options = {}) const {
        std::vector<std::string> command;
        if (options.largestFile) command = {"prlimit", fmt::format("--fsize={}", *options.largestFile)};
        command.insert(command.end(), {"env", "-C", mFolder, "-u", "WAYLAND_DISPLAY", "-u", "SDL_VIDEODRIVER"});
        const auto isSet = [](const std::string& setting) { return setting.find('=') != std::string::npos; };
        for (const std::string& setting : settings)
            if (!isSet(setting)) command.insert(command.end(), {"-u", setting});
        command.insert(command.end(), {"LANG=C", "LANGUAGE=en", "XDG_RUNTIME_DIR=" + mFolder.string()});
        std::ranges::copy_if(settings, std::back_inserter(command), isSet);
        command.push_back(ProgramFolder() / "threefold");
        if (options.isSmall && std::ranges::find(arguments, "--size") == arguments.end())
            command.insert(command.end(), {"--size", fmt::format("{}x{}", kWidth, kHeight + 2 * kBar)});
        command.insert(command.end(), arguments.begin(), arguments.end());
        return command;
    }

    /// Whether the game in the test's folder has saved a profile.
    bool IsSaved() const {
        const std::filesystem::path store = mFolder / "data/prefs.sqlite3";
        const std::string bytes = ReadFile(store).value_or("") + ReadFile(store.string() + "-wal").value_or("");
        return bytes.find("GameData") != std::string::npos;
    }

    TemporaryFolder mTemporary;
    std::filesystem::path mFolder = mTemporary.path;
};

TEST_F(DesktopTest, WithNoDisplayItSaysSoAndFails) {
    Process game = Launch("");
    EXPECT_EQ(game.Wait(), 1);
    EXPECT_THAT(game.Output(), testing::HasSubstr("threefold: no display"));
}

TEST_F(DesktopTest, ASecondGameOnOneDataFolderSaysSoAndFails) {
    std::filesystem::create_directory(mFolder / "data");
    const FolderLock firstGame(mFolder / "data");
    Process game = Launch("");
    EXPECT_EQ(game.Wait(), 1);
    EXPECT_THAT(game.Output(), testing::HasSubstr("already running"));
}

TEST_F(DesktopTest, PlaytestHoldsItsDataFolderAsTheGameDoes) {
    const std::filesystem::path data = mFolder / "data", script = mFolder / "script", pipe = mFolder / "pipe";
    std::filesystem::create_directory(data);
    ASSERT_TRUE(WriteFile(script, "windows\n"));
    {
        const FolderLock firstGame(data);
        Process playtest({ProgramFolder() / "playtest", "--data-dir", data, "script", script}, mFolder / "second.log");
        EXPECT_EQ(playtest.Wait(), 1);
        EXPECT_EQ(playtest.Output(), "playtest: the game is already running on " + data.string() + "\n");
    }

    // A script from a pipe keeps playtest running on the folder until the pipe is closed.
    ASSERT_EQ(mkfifo(pipe.c_str(), 0600), 0);
    Process playtest({ProgramFolder() / "playtest", "--data-dir", data, "script", pipe}, mFolder / "first.log");
    int writer = -1;
    ASSERT_TRUE(Eventually([&] { return (writer = open(pipe.c_str(), O_WRONLY | O_NONBLOCK | O_CLOEXEC)) >= 0; }, 20s));
    const std::string_view lines = "until MainUI\nwindows\n";
    EXPECT_EQ(write(writer, lines.data(), lines.size()), static_cast<ssize_t>(lines.size()));
    EXPECT_TRUE(Eventually([&] { return playtest.Output().find("MainUI\n") != std::string::npos; }, 60s));
    Process game = Launch("");
    EXPECT_EQ(game.Wait(), 1);
    EXPECT_THAT(game.Output(), testing::HasSubstr("already running"));
    close(writer);
    EXPECT_EQ(playtest.Wait(), 0) << playtest.Output();
}

TEST_F(DesktopTest, TheDataFolderIsTheUsersOwnOrNamedAndNeverTheCurrentOne) {
    const std::filesystem::path home = mFolder / "home", file = mFolder / "file", xdg = mFolder / "xdg";
    std::filesystem::create_directory(home);
    ASSERT_TRUE(WriteFile(file, ""));
    const std::string homeless =
        "no home folder to keep the player's data in: HOME names none; give one with --data-dir";
    struct Case {
        std::vector<std::string> settings;
        std::vector<std::string> arguments;
        std::string said;
        std::filesystem::path made;
    };
    // With no display, the game ends as soon as it has found its data folder.
    const std::vector<Case> cases = {
        {{"HOME", "XDG_DATA_HOME="}, {}, homeless, {}},
        {{"HOME=" + file.string(), "XDG_DATA_HOME"}, {}, homeless, {}},
        {{"HOME=relative", "XDG_DATA_HOME=relative/data"}, {}, homeless, {}},
        {{"HOME"}, {"--data-dir", mFolder / "named"}, "no display", mFolder / "named"},
        {{"HOME=" + home.string(), "XDG_DATA_HOME="}, {}, "no display", home / ".local/share/threefold-dusk"},
        {{"HOME=" + file.string(), "XDG_DATA_HOME=" + xdg.string()}, {}, "no display", xdg / "threefold-dusk"},
    };
    for (const Case& test : cases) {
        std::vector<std::string> settings = test.settings;
        settings.emplace_back("DISPLAY=");
        Process game = Run(settings, test.arguments);
        EXPECT_EQ(game.Wait(), 1) << test.settings[0];
        const std::string said = game.Output();
        EXPECT_THAT(said, testing::StartsWith("threefold: " + test.said)) << test.settings[0];
        EXPECT_EQ(std::ranges::count(said, '\n'), 1) << said;
        if (!test.made.empty()) EXPECT_TRUE(std::filesystem::is_directory(test.made)) << test.made;
    }
    EXPECT_FALSE(std::filesystem::exists(mFolder / "relative"));
}

TEST_F(DesktopTest, UnderAFileSizeLimitItPlaysOn) {
    // The sound library's shared memory alone is larger; the store and the log are smaller.
    Process game = Run({"SDL_VIDEODRIVER=offscreen"}, {"--data-dir", mFolder / "data"}, {.largestFile = 1 << 20});
    ASSERT_TRUE(Eventually([&] { return IsSaved(); }, 60s)) << game.Output();
    std::this_thread::sleep_for(2s);
    EXPECT_EQ(game.Stop(), 0) << game.Output();
}

TEST_F(DesktopTest, ALogThatNoOneReadsIsDroppedAndTheGamePlaysOn) {
    Process game = Run({"SDL_VIDEODRIVER=offscreen"}, {"--data-dir", mFolder / "data", "--verbose"}, {.log = ""});
    ASSERT_TRUE(Eventually([&] { return IsSaved() || game.HasEnded(); }, 60s));
    EXPECT_TRUE(IsSaved());
    // Past the first frames of the home screen, which take longer than an end may.
    std::this_thread::sleep_for(1s);
    EXPECT_EQ(game.Stop(), 0);
}

TEST_F(DesktopTest, AGracefulEndWaitsOnNoSyncOfASlowDisk) {
    // The disk turns slow once the game rests on the home screen, each sync then taking longer than an end may.
    const std::filesystem::path slow = mFolder / "slow", store = mFolder / "data/prefs.sqlite3";
    const std::vector<std::string> settings = {
        "SDL_VIDEODRIVER=offscreen", "LD_PRELOAD=" + (ProgramFolder() / "slow_disk.so").string(),
        "SLOW_DISK_FROM=" + slow.string(), fmt::format("SLOW_DISK_MS={}", (2 * kEndGrace).count())};
    Process game = Run(settings, {"--data-dir", store.parent_path()});
    ASSERT_TRUE(Eventually([&] { return IsSaved(); }, 60s)) << game.Output();
    std::this_thread::sleep_for(2s);
    ASSERT_TRUE(WriteFile(slow, ""));

    const auto signalled = std::chrono::steady_clock::now();
    EXPECT_EQ(game.Stop(), 0) << game.Output();
    EXPECT_LT(std::chrono::steady_clock::now() - signalled, kEndPatience);
    // The journal is left whole for the next launch to move into the store, and not moved in at the end.
    EXPECT_GT(std::filesystem::file_size(store.string() + "-wal"), 0);
    EXPECT_TRUE(Preferences(store).HasKey("GameData"));
}

TEST_F(DesktopTest, ASigtermWhileADamagedProfileIsKeptAsideEndsTheGameAtOnceAndLeavesItWhole) {
    // Large enough that moving it aside takes longer than the end may.
    const std::string profile(kDamagedProfileBytes, '[');
    const std::filesystem::path store = mFolder / "data/prefs.sqlite3";
    std::filesystem::create_directory(store.parent_path());
    ASSERT_TRUE(Preferences(store).SetString("GameData", profile));
    Process game = Run({"SDL_VIDEODRIVER=offscreen"}, {"--data-dir", store.parent_path()});
    // The move writes the journal as it goes, for most of a second.
    const std::filesystem::path journal = store.string() + "-wal";
    ASSERT_TRUE(Eventually(
        [&] {
            std::error_code error;
            const auto size = std::filesystem::file_size(journal, error);
            return !error && size > (4 << 20);
        },
        60s, 5ms))
        << game.Output();

    const auto signalled = std::chrono::steady_clock::now();
    EXPECT_EQ(game.Stop(), 0) << game.Output();
    EXPECT_LT(std::chrono::steady_clock::now() - signalled, kEndPatience);
    // Not compared with EXPECT_EQ, which would print the whole value.
    EXPECT_TRUE(Preferences(store).GetString("GameData") == profile);
    EXPECT_THAT(game.Output(), testing::Not(testing::HasSubstr("it is kept as")));
}

TEST_F(DesktopTest, AClosedTerminalEndsTheGameAsASigtermDoes) {
    Process game = Run({"SDL_VIDEODRIVER=offscreen"}, {"--data-dir", mFolder / "data"});
    ASSERT_TRUE(Eventually([&] { return IsSaved(); }, 60s)) << game.Output();
    std::this_thread::sleep_for(1s);
    const auto signalled = std::chrono::steady_clock::now();
    EXPECT_EQ(game.Stop(SIGHUP), 0) << game.Output();
    EXPECT_LT(std::chrono::steady_clock::now() - signalled, kEndPatience);
}

TEST_F(DesktopTest, AGameStuckInAWriteEndsSoonAfterASigterm) {
    // Its log goes to a full pipe that no one reads, as to a terminal paused with Ctrl-S: it waits in its first line.
    int log[2];
    ASSERT_EQ(pipe2(log, O_CLOEXEC), 0);
    const int room = fcntl(log[1], F_SETPIPE_SZ, 4096);
    ASSERT_EQ(write(log[1], std::string(std::max(room, 0), '.').data(), room), room);
    Process game(Command({"SDL_VIDEODRIVER=offscreen"}, {"--data-dir", mFolder / "data", "--verbose"}), {}, log[1]);
    close(log[1]);
    // Read at last, so that a game that is still stuck goes on and ends.
    const std::unique_ptr<int, void (*)(int*)> reader(&log[0], [](int* end) { close(*end); });
    // Its signals are taken before the data folder is made, and its first line may come a while after that.
    ASSERT_TRUE(Eventually([&] { return std::filesystem::exists(mFolder / "data"); }, 60s));
    ASSERT_TRUE(Eventually([&] { return game.WaitsToWriteToAPipe(); }, 60s, 10ms));

    const auto signalled = std::chrono::steady_clock::now();
    ASSERT_TRUE(game.Signal(SIGTERM));
    ASSERT_TRUE(Eventually([&] { return game.HasEnded(); }, 5s, 5ms));
    EXPECT_LT(std::chrono::steady_clock::now() - signalled, kEndPatience);
    // Ended at its deadline, as a shell tells a game ended by a SIGTERM, and not as a graceful end.
    EXPECT_EQ(game.Wait(), 128 + SIGTERM);
}

TEST_F(DesktopTest, PlaytestPlaysOnUnderAFileSizeLimitAsTheGameDoes) {
    const std::filesystem::path script = mFolder / "script";
    ASSERT_TRUE(WriteFile(script, "tap BtnBackground\nwait 1\nwindows\n"));
    // Smaller than the store.
    Process playtest(
        {"prlimit", "--fsize=1024", ProgramFolder() / "playtest", "--data-dir", mFolder / "data", "script", script},
        mFolder / "playtest.log");
    EXPECT_EQ(playtest.Wait(), 0) << playtest.Output();
    EXPECT_THAT(playtest.Output(), testing::HasSubstr("MainUI\n"));
}

TEST_F(DesktopTest, ASizeWithAPartMissingIsBlamedInOneLine) {
    Process game = Run({"SDL_VIDEODRIVER=offscreen"}, {"--size", "1920x", "--data-dir", mFolder / "data"});
    ASSERT_TRUE(Eventually([&] { return game.HasEnded(); }, 20s));
    EXPECT_NE(game.Wait(), 0);
    EXPECT_THAT(
        game.Output(),
        testing::StartsWith("--size: give the width and height in pixels, from 1 to 16384, such as 1920x1080\n"));
}

TEST_F(DesktopTest, OnASmallDisplayTheHomeScreenIsReachedInEveryWay) {
    // Each way shows the home screen at 1024 × 576 across the middle of the display: a window asked larger is shrunk
    // to that, and full screen letterboxes it.
    constexpr glm::ivec2 kDisplay{1024, 768}, kPicture{1024, 576}, kCorner{0, 96};
    const Bitmap home = Rehearse(kPicture, {}).pictures[0];
    struct Way {
        std::vector<std::string> arguments;
        /// The work area that a desktop left on the display, unless empty, as xprop takes and tells it.
        std::string workArea;
    };
    const std::vector<Way> ways = {
        {{}}, {{"--fullscreen"}}, {{"--size", "1920x1080"}}, {{"--size", "1920x1080"}, "2000, 2000, 100, 100"}};
    const auto said = [](const Way& way) {
        return fmt::format("threefold {}{}", fmt::join(way.arguments, " "),
                           way.workArea.empty() ? "" : " with a work area at " + way.workArea);
    };

    // Each on a display of its own, at once.
    std::list<Screen> screens;
    std::vector<Process> games;
    for (std::size_t way = 0; way < ways.size(); ++way) {
        const std::filesystem::path folder = mFolder / fmt::format("way-{}", way);
        std::filesystem::create_directory(folder);
        const std::string display = screens.emplace_back(folder, kDisplay).Name();
        ASSERT_FALSE(display.empty()) << ReadFile(folder / "server.log").value_or("");
        if (const std::string& area = ways[way].workArea; !area.empty()) {
            const auto xprop = [&](std::vector<std::string> arguments) {
                arguments.insert(arguments.begin(), {"env", "DISPLAY=" + display, "xprop", "-root"});
                Process program(arguments, folder / "xprop.log");
                EXPECT_EQ(program.Wait(), 0) << program.Output();
                return program.Output();
            };
            xprop({"-f", "_NET_WORKAREA", "32c", "-set", "_NET_WORKAREA", area});
            // Still there once xprop has gone.
            ASSERT_EQ(xprop({"_NET_WORKAREA"}), "_NET_WORKAREA(CARDINAL) = " + area + "\n");
        }
        std::vector<std::string> arguments = ways[way].arguments;
        arguments.insert(arguments.end(), {"--data-dir", folder / "data", "--verbose"});
        games.push_back(Run({"DISPLAY=" + display}, arguments, {.log = folder / "game.log", .isSmall = false}));
    }
    auto screen = screens.begin();
    for (std::size_t way = 0; way < ways.size(); ++way, ++screen) {
        EXPECT_TRUE(Eventually([&] { return screen->Distance(home, kCorner) < 0.02f; }, 60s)) << said(ways[way]) << '\n'
                                                                                              << games[way].Output();
        EXPECT_EQ(games[way].Stop(), 0) << said(ways[way]);
        EXPECT_THAT(games[way].Output(), testing::HasSubstr("does not fit the display's usable area of 1024 × 768, "
                                                            "and is shrunk to 1024 × 576\n"))
            << said(ways[way]);
    }
}

TEST_F(DesktopTest, AGameThatCannotMakeItsDataFolderSaysWhyInOneLineAndFails) {
    ASSERT_TRUE(WriteFile(mFolder / "data", "in the folder's place"));
    Process game = Launch("");
    EXPECT_EQ(game.Wait(), 1);
    EXPECT_EQ(game.Output(),
              "threefold: cannot make the data folder " + (mFolder / "data").string() + ": Not a directory\n");

    OwnFileSystem disk(mFolder / "disk");
    if (!disk.IsMounted()) GTEST_SKIP() << "Mounting a file system needs root";
    ASSERT_TRUE(disk.MakeReadOnly());
    const std::filesystem::path folder = mFolder / "disk/data";
    Process readOnly = Run({"DISPLAY="}, {"--data-dir", folder});
    EXPECT_EQ(readOnly.Wait(), 1);
    EXPECT_EQ(readOnly.Output(),
              "threefold: cannot make the data folder " + folder.string() + ": Read-only file system\n");
}

TEST_F(DesktopTest, ClicksLeadWhereTheyDoHeadless) {
    const Rehearsal rehearsal = Rehearse({kWidth, kHeight}, {"BtnBackground", "BtnSetting"});

    const Screen screen(mFolder, {kWidth, kHeight + 2 * kBar});
    const std::string display = screen.Name();
    ASSERT_FALSE(display.empty()) << ReadFile(mFolder / "server.log").value_or("");

    const auto shows = [&](std::size_t step) {
        const auto distance = [&](const Bitmap& picture) { return screen.Distance(picture, {0, kBar}); };
        const auto nearest = std::ranges::min_element(rehearsal.pictures, {}, distance);
        return &*nearest == &rehearsal.pictures[step] && distance(*nearest) < 0.02f;
    };
    Process game = Launch(display);
    ASSERT_TRUE(Eventually([&] { return shows(0); }, 60s)) << game.Output();

    for (std::size_t step = 0; step < rehearsal.taps.size(); ++step) {
        const glm::ivec2 at(rehearsal.taps[step]);
        // A click that comes while a transition still covers the screen is rightly lost, so it is repeated.
        const auto clickLeadsOn = [&] {
            Process({"env", "DISPLAY=" + display, "xdotool", "mousemove", std::to_string(at.x),
                     std::to_string(kBar + kHeight - at.y), "click", "1"},
                    mFolder / "mouse.log")
                .Wait();
            return Eventually([&] { return shows(step + 1); }, 6s);
        };
        ASSERT_TRUE(Eventually(clickLeadsOn, 60s)) << "click " << step << '\n' << game.Output();
    }
    EXPECT_EQ(game.Stop(), 0) << game.Output();
    // Only faults reach the terminal: neither the sound libraries' failed probes, when there is no sound device, nor
    // the window system's complaints.
    EXPECT_EQ(game.Output(), "");
}

}  // namespace
}  // namespace dusk
