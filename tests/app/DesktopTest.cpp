// The real program, in a real window, under a real mouse.
#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>

#include <csignal>
#include <optional>
#include <regex>
#include <thread>

#include "engine/platform/FolderLock.h"
#include "engine/storage/Files.h"
#include "engine/storage/Preferences.h"
#include "playtest/Driver.h"
#include "support/engine/TestContent.h"

namespace dusk {
namespace {

using namespace std::chrono_literals;

/// How long a SIGTERM may take to end the game. The address sanitizer's checks slow the game several times over.
#if defined(__has_feature)
#if __has_feature(address_sanitizer)
#define DUSK_SLOWED_DOWN
#endif
#endif
#ifdef DUSK_SLOWED_DOWN
constexpr auto kEndPatience = 1500ms;
#else
constexpr auto kEndPatience = 500ms;
#endif

// A 4:3 window, so that the picture has a bar above and below it.
constexpr int kWidth = 640, kHeight = 360, kBar = 60;
constexpr std::size_t kDamagedProfileBytes = 30 << 20;

/// A child process whose output goes to a file, or with none to a pipe that no one reads. It is stopped when this
/// goes.
class Process {
public:
    Process(std::vector<std::string> command, std::filesystem::path output) : mOutput(std::move(output)) {
        std::vector<char*> arguments(command.size() + 1);
        std::ranges::transform(command, arguments.begin(), [](std::string& word) { return word.data(); });
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        int closed[2] = {-1, -1};
        if (!mOutput.empty()) {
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
    Process(const Process&) = delete;
    Process& operator=(const Process&) = delete;
    ~Process() { Stop(); }

    /// The exit code, or -1 after a crash.
    int Wait() { return Reap(0) ? mExitCode : -1; }
    /// Whether it has ended, without waiting.
    bool HasEnded() { return Reap(WNOHANG); }
    int Stop() { return mId != 0 && kill(mId, SIGTERM) == 0 ? Wait() : -1; }
    std::string Output() const { return ReadFile(mOutput).value_or(""); }

private:
    bool Reap(int options) {
        int status = 0;
        if (mId != 0 && waitpid(mId, &status, options) != mId) return false;
        if (std::exchange(mId, 0) != 0) mExitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
        return true;
    }

    pid_t mId = 0;
    int mExitCode = -1;
    std::filesystem::path mOutput;
};

bool Eventually(const std::function<bool()>& done, std::chrono::seconds patience,
                std::chrono::milliseconds every = 100ms) {
    for (const auto end = std::chrono::steady_clock::now() + patience; !done(); std::this_thread::sleep_for(every)) {
        if (std::chrono::steady_clock::now() > end) return false;
    }
    return true;
}

/// How far the picture in Xvfb's screen file is from another, from 0 to 1. The file ends with its BGRX pixels.
float Distance(const std::filesystem::path& screenFile, const Bitmap& picture) {
    const std::string screen = ReadFile(screenFile).value();
    const std::size_t first = screen.size() - std::size_t{kWidth} * (kHeight + kBar) * 4;
    double sum = 0;
    for (std::size_t i = 0; i < picture.pixels.size(); i += 4) {
        for (std::size_t channel = 0; channel < 3; ++channel) {
            sum += std::abs(static_cast<std::uint8_t>(screen[first + i + 2 - channel]) - picture.pixels[i + channel]);
        }
    }
    return static_cast<float>(sum / (kWidth * kHeight * 3 * 255.0));
}

struct Rehearsal {
    /// The screen at rest before the first tap, and after each.
    std::vector<Bitmap> pictures;
    std::vector<Vec2> taps;
};

Rehearsal Rehearse(std::initializer_list<std::string_view> buttons) {
    Driver driver({.width = kWidth, .height = kHeight});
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

class DesktopTest : public testing::Test {
protected:
    Process Launch(const std::string& display) const {
        return Run({"DISPLAY=" + display}, {"--data-dir", mFolder / "data"});
    }
    /// The game in the test's folder, with `settings` in its environment: "NAME=value" sets one and "NAME" unsets it.
    /// No file it writes can grow beyond `largestFile` bytes, when that is given.
    /// Unheard, its output goes to a pipe that no one reads.
    Process Run(const std::vector<std::string>& settings, const std::vector<std::string>& arguments,
                std::optional<int> largestFile = {}, bool isHeard = true) const {
        std::vector<std::string> command;
        if (largestFile) command = {"prlimit", fmt::format("--fsize={}", *largestFile)};
        command.insert(command.end(), {"env", "-C", mFolder, "-u", "WAYLAND_DISPLAY", "-u", "SDL_VIDEODRIVER"});
        const auto isSet = [](const std::string& setting) { return setting.find('=') != std::string::npos; };
        for (const std::string& setting : settings)
            if (!isSet(setting)) command.insert(command.end(), {"-u", setting});
        command.insert(command.end(), {"LANG=C", "LANGUAGE=en", "XDG_RUNTIME_DIR=" + mFolder.string()});
        std::ranges::copy_if(settings, std::back_inserter(command), isSet);
        command.push_back(ProgramFolder() / "threefold");
        if (std::ranges::find(arguments, "--size") == arguments.end())
            command.insert(command.end(), {"--size", fmt::format("{}x{}", kWidth, kHeight + 2 * kBar)});
        command.insert(command.end(), arguments.begin(), arguments.end());
        return {command, isHeard ? mFolder / "game.log" : std::filesystem::path()};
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
    Process game = Run({"SDL_VIDEODRIVER=offscreen"}, {"--data-dir", mFolder / "data"}, 1 << 20);
    ASSERT_TRUE(Eventually([&] { return IsSaved(); }, 60s)) << game.Output();
    std::this_thread::sleep_for(2s);
    EXPECT_EQ(game.Stop(), 0) << game.Output();
}

TEST_F(DesktopTest, ALogThatNoOneReadsIsDroppedAndTheGamePlaysOn) {
    Process game = Run({"SDL_VIDEODRIVER=offscreen"}, {"--data-dir", mFolder / "data", "--verbose"}, {}, false);
    ASSERT_TRUE(Eventually([&] { return IsSaved() || game.HasEnded(); }, 60s));
    EXPECT_TRUE(IsSaved());
    EXPECT_EQ(game.Stop(), 0);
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
}

TEST_F(DesktopTest, AWrongSizeIsBlamedInOneLine) {
    const std::pair<const char*, const char*> cases[] = {
        {"16384x16384", "threefold: a window of 16384 × 16384 is larger than the display, of at most 3840 × 2160\n"},
        {"1920x", "--size: give the width and height in pixels, from 1 to 16384, such as 1920x1080\n"},
    };
    for (const auto& [size, said] : cases) {
        Process game = Run({"SDL_VIDEODRIVER=offscreen"}, {"--size", size, "--data-dir", mFolder / "data"});
        ASSERT_TRUE(Eventually([&] { return game.HasEnded(); }, 20s)) << size;
        EXPECT_NE(game.Wait(), 0) << size;
        EXPECT_THAT(game.Output(), testing::StartsWith(said)) << size;
    }
}

TEST_F(DesktopTest, AGameThatCannotLockItsDataFolderSaysSoInOneLineAndFails) {
    ASSERT_TRUE(WriteFile(mFolder / "data", "in the folder's place"));
    Process game = Launch("");
    EXPECT_EQ(game.Wait(), 1);
    EXPECT_EQ(game.Output(),
              "threefold: cannot lock the data folder " + (mFolder / "data").string() + ": Not a directory\n");
}

TEST_F(DesktopTest, ClicksLeadWhereTheyDoHeadless) {
    const Rehearsal rehearsal = Rehearse({"BtnBackground", "BtnSetting"});

    const Process server({"Xvfb", "-displayfd", "1", "-nolisten", "tcp", "-fbdir", mFolder, "-screen", "0",
                          fmt::format("{}x{}x24", kWidth, kHeight + 2 * kBar)},
                         mFolder / "server.log");
    std::smatch number;
    std::string said;
    const std::regex numberLine("^(\\d+)\n", std::regex::multiline);
    ASSERT_TRUE(Eventually([&] { return std::regex_search(said = server.Output(), number, numberLine); }, 30s)) << said;
    const std::string display = ':' + number.str(1);

    const auto shows = [&](std::size_t step) {
        const auto distance = [&](const Bitmap& picture) { return Distance(mFolder / "Xvfb_screen0", picture); };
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
