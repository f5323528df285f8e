#pragma once

#include "engine/platform/FolderLock.h"
#include "engine/platform/Platform.h"
#include "engine/platform/Window.h"

union SDL_Event;

namespace dusk {

/// A Linux desktop, with a resizable window and a mouse or touch screen.
class DesktopPlatform : public Platform {
public:
    /// Opens the window. Throws `std::runtime_error` if it cannot, if another running game uses the data folder, if
    /// that cannot be made or locked, or if `dataFolder` is empty, which means the user's own, and the user has no
    /// home folder.
    DesktopPlatform(const Window::Options& window, std::filesystem::path dataFolder);

    float BeginFrame() override;
    void OpenDisplay() override {}
    void Present() override;
    void StartTextInput(const Rect& field) override;
    void StopTextInput() override;
    WallTime UtcNow() const override { return std::chrono::system_clock::now(); }
    std::chrono::seconds LocalOffset() const override;
    void RandomBytes(std::span<std::uint8_t> bytes) override;
    std::string SystemLanguage() const override;
    bool IsNetworkReachable() const override;
    std::optional<std::string> Setting(const std::string& name) const override;
    bool HasSpeakers() const override { return true; }
    std::filesystem::path DataFolder() override { return mDataFolder; }
    std::error_code HoldDataFolder() override { return mDataLock.HoldAgain(mDataFolder); }
    FolderHandle OpenDataFolder() override { return mDataLock.Folder().Duplicate(); }
    bool IsEndRequested() const override;

private:
    bool OpenInBrowser(const std::string& url) override;
    void MeasureWindow();
    void Translate(const SDL_Event& event);
    void TranslateKey(const SDL_Event& event);
    Vec2 ToPicture(int windowX, int windowY) const;

    /// First of all: the window, the sound and the store all write files, and an end may be asked for at any moment.
    struct SignalSetUp {
        SignalSetUp();
    } mSignals;
    std::filesystem::path mDataFolder;
    /// Two games on one folder would overwrite each other's saves.
    FolderLock mDataLock;
    Window mWindow;
    std::chrono::steady_clock::time_point mFrameStart = std::chrono::steady_clock::now();
    /// In the window's own units, which are larger than pixels on a dense display.
    float mWindowHeight = 1;
    float mPixelsPerWindowUnit = 1;
    Vec2 mPointer{};
};

/// The folder that holds the data of the user's programs, by the XDG rules: XDG_DATA_HOME, or else ~/.local/share.
/// An empty or relative XDG_DATA_HOME counts as unset, and HOME must name a folder. Empty when neither does.
std::filesystem::path UserDataHome(std::string_view xdgDataHome, std::string_view home);

}  // namespace dusk
