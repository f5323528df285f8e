#pragma once

#include "engine/platform/FolderLock.h"
#include "engine/platform/Platform.h"
#include "engine/platform/Window.h"

union SDL_Event;

namespace dusk {

/// A Linux desktop, with a resizable window and a mouse or touch screen.
class DesktopPlatform : public Platform {
public:
    /// Opens the window. Throws `std::runtime_error` if it cannot, or if another running game uses the data folder.
    /// An empty `dataFolder` means the user's own.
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

private:
    bool OpenInBrowser(const std::string& url) override;
    void MeasureWindow();
    void Translate(const SDL_Event& event);
    void TranslateKey(const SDL_Event& event);
    Vec2 ToPicture(int windowX, int windowY) const;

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

}  // namespace dusk
