#pragma once

#include <map>
#include <memory>
#include <random>

#include "engine/platform/FolderLock.h"
#include "engine/platform/Platform.h"

namespace dusk {

class Window;

/// A simulated machine with a virtual clock and seeded entropy. It touches no GL until something is drawn.
class HeadlessPlatform : public Platform {
public:
    explicit HeadlessPlatform(std::uint32_t seed = 1);
    ~HeadlessPlatform() override;

    /// Queues an event for the next frame.
    void Post(InputEvent event) { mPosted.push_back(std::move(event)); }
    void Resize(int width, int height);
    /// Without this, data goes to a temporary folder that is removed with the platform.
    void SetDataFolder(std::filesystem::path folder) { mDataFolder = std::move(folder); }
    /// Keeps other games out of the data folder from now on, as a desktop does. Throws as `FolderLock` does.
    void LockDataFolder() { mDataLock = std::make_unique<FolderLock>(DataFolder(), FolderLock::Missing::Made); }
    bool IsTextInputActive() const { return mTextInput; }
    /// The window that carries the GL context, opened if need be, to be shared with another platform.
    std::shared_ptr<Window> SharedWindow();
    void UseWindow(std::shared_ptr<Window> window) { mWindow = std::move(window); }

    /// Moves on by one frame's time with each frame.
    WallTime now = std::chrono::sys_days{std::chrono::year{2025} / 6 / 1} + std::chrono::hours{12};
    std::chrono::seconds localOffset{0};
    std::string language = "English";
    bool reachable = false;
    std::map<std::string, std::string> settings;
    std::vector<std::string> openedUrls;
    /// Why the data folder cannot be held again once it was removed, as `HoldDataFolder` tells it in place of what
    /// its lock finds: none by default.
    std::error_code dataFolderTrouble;

    float BeginFrame() override;
    void OpenDisplay() override;
    void Present() override {}
    void StartTextInput(const Rect&) override { mTextInput = true; }
    void StopTextInput() override { mTextInput = false; }
    WallTime UtcNow() const override { return now; }
    std::chrono::seconds LocalOffset() const override { return localOffset; }
    void RandomBytes(std::span<std::uint8_t> bytes) override;
    std::string SystemLanguage() const override { return language; }
    bool IsNetworkReachable() const override { return reachable; }
    std::optional<std::string> Setting(const std::string& name) const override;
    bool HasSpeakers() const override { return false; }
    std::filesystem::path DataFolder() override;
    std::error_code HoldDataFolder() override;
    FolderHandle OpenDataFolder() override;

private:
    bool OpenInBrowser(const std::string& url) override;

    std::mt19937 mEntropy;
    std::vector<InputEvent> mPosted;
    std::filesystem::path mDataFolder;
    std::filesystem::path mTemporaryFolder;
    std::unique_ptr<FolderLock> mDataLock;
    std::shared_ptr<Window> mWindow;
    bool mTextInput = false;
};

}  // namespace dusk
