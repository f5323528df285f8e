#pragma once

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <system_error>
#include <vector>

#include "engine/core/Math.h"
#include "engine/platform/FolderHandle.h"
#include "engine/platform/InputEvent.h"

namespace dusk {

/// Where the picture lies in the window, in pixels from the lower left corner. The rest is black bars.
struct Viewport {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
    bool operator==(const Viewport&) const = default;
};

/// The largest centred picture between 16:9 and 21:9 that fits a window.
Viewport Letterbox(int windowWidth, int windowHeight);

/// A part of the desktop, from its top left corner, in the display's units (those that `SDL_CreateWindow` takes).
struct DisplayArea {
    glm::ivec2 corner{0};
    glm::ivec2 size{0};
    bool operator==(const DisplayArea&) const = default;
};

/// Where on the `display` a window may lie: the part of it that the desktop tells is `usable` (what its panels leave),
/// or the whole display where that part is empty or off the display, as a work area that a desktop left behind can be.
DisplayArea UsablePart(DisplayArea display, DisplayArea usable);

/// A window's size `asked`, shrunk with its shape kept until it fits within `usable`, both in the display's units. A
/// size that fits is kept, and a `usable` with a side of 0 or less, from a display that tells no size, sets no limit.
glm::ivec2 FitWindow(glm::ivec2 asked, glm::ivec2 usable);

/// All that the game knows of the machine: `DesktopPlatform` is the real one, `HeadlessPlatform` a simulated one.
/// A platform outlives the games that run on it.
class Platform {
public:
    using WallTime = std::chrono::system_clock::time_point;

    /// The platform of the running game. Where no `Application` has set one, as in most tests, it is headless.
    static Platform& Current();
    /// Makes `platform` the current one until the services are shut down.
    static void Use(Platform& platform);

    virtual ~Platform() = default;

    /// Gathers the frame's events and returns the seconds since the last frame.
    virtual float BeginFrame() = 0;
    /// Readies an OpenGL ES 3 context for drawing. Throws `std::runtime_error` with the reason if there is none.
    virtual void OpenDisplay() = 0;
    /// Shows what was drawn, and waits out the rest of the frame.
    virtual void Present() = 0;

    /// What the player did since the last frame, oldest first.
    const std::vector<InputEvent>& Events() const { return mEvents; }
    /// Turns on `Text` and `Composition` events. The input method opens beside `field` (screen pixels).
    virtual void StartTextInput(const Rect& field) = 0;
    virtual void StopTextInput() = 0;

    const Viewport& Picture() const { return mPicture; }
    /// The picture's size in pixels.
    Vec2 ScreenSize() const { return {mPicture.width, mPicture.height}; }

    virtual WallTime UtcNow() const = 0;
    /// Local time minus UTC.
    virtual std::chrono::seconds LocalOffset() const = 0;

    /// Cryptographic on the real platform; repeatable from a seed on the headless one.
    virtual void RandomBytes(std::span<std::uint8_t> bytes) = 0;
    std::uint32_t RandomSeed();
    /// Uniform in [0, 1], and apart from the game's seeded generator.
    float RandomValue();

    /// The English name of the user's language: "Chinese", or "English" for all others.
    virtual std::string SystemLanguage() const = 0;
    /// Opens a web link in the browser. Other schemes are refused, since links also arrive in mail.
    bool OpenUrl(const std::string& url);
    virtual bool IsNetworkReachable() const = 0;
    /// Empty where the machine has none, as on a desktop.
    virtual std::string DeviceId() const { return {}; }
    /// A deployment setting such as THREEFOLD_SSO_URL; none when unset or empty.
    virtual std::optional<std::string> Setting(const std::string& name) const = 0;
    /// Whether sound should go to a real device.
    virtual bool HasSpeakers() const = 0;

    /// The writable folder that holds the player's data. It exists once this returns.
    virtual std::filesystem::path DataFolder() = 0;
    /// Makes the data folder again where it was removed while the game ran, and keeps other games out of it again.
    /// Empty when this game holds it; otherwise why not, as `FolderLock::HoldAgain` tells it. Nothing of this game's
    /// may be written there then. A platform that keeps no one out has nothing to do.
    virtual std::error_code HoldDataFolder() { return {}; }
    /// The data folder, open, so that its files are reached through the folder that `HoldDataFolder` has just found
    /// held: by path, a file could land in a folder made since in its place, which another game may hold.
    virtual FolderHandle OpenDataFolder() { return FolderHandle(DataFolder()); }
    /// The read-only folder of asset packages: by default "packages" beside the program's folder.
    const std::filesystem::path& PackageFolder() const { return mPackageFolder; }
    void SetPackageFolder(std::filesystem::path folder) { mPackageFolder = std::move(folder); }

    /// Asks the application to end after this frame.
    void Quit() { mQuitRequested = true; }
    bool QuitRequested() const { return mQuitRequested; }
    void CancelQuit() { mQuitRequested = false; }
    /// Whether the system has asked the game to end (SIGTERM, SIGINT or SIGHUP on a desktop). The game quits at the
    /// next frame, and the store writes nothing from then on. The headless platform is never asked.
    virtual bool IsEndRequested() const { return false; }

    int TargetFrameRate() const { return mTargetFrameRate; }
    void SetTargetFrameRate(int framesPerSecond) { mTargetFrameRate = std::max(1, framesPerSecond); }
    /// Level 1 draws at most 1080 rows and scales them up; level 2 draws every pixel of the window.
    int QualityLevel() const { return mQualityLevel; }
    void SetQualityLevel(int level) { mQualityLevel = level; }

protected:
    Platform();
    virtual bool OpenInBrowser(const std::string& url) = 0;

    std::vector<InputEvent> mEvents;
    Viewport mPicture{0, 0, 1920, 1080};

private:
    std::filesystem::path mPackageFolder;
    bool mQuitRequested = false;
    int mTargetFrameRate = 60;
    int mQualityLevel = 1;
};

/// The folder that holds the running program.
std::filesystem::path ProgramFolder();

}  // namespace dusk
