/*
 * Simulates a machine whose events, clock and randomness depend on what the caller posts and
 * seeds. Posted events wait in a queue until a frame takes them, and that frame also moves the
 * clock by a fixed step. The data folder is made on first need, and once a lock exists, holding
 * and opening go through it.
 */
#include "engine/platform/HeadlessPlatform.h"

#include <cstdlib>

#include "engine/platform/Window.h"

namespace dusk {

HeadlessPlatform::HeadlessPlatform(std::uint32_t seed) : mEntropy(seed) {}

HeadlessPlatform::~HeadlessPlatform() {
    std::error_code ignored;
    // Only a folder made by `DataFolder` is removed, never one given from outside. The lock, a
    // member, is still held here, since members are destroyed after this body.
    if (!mTemporaryFolder.empty()) std::filesystem::remove_all(mTemporaryFolder, ignored);
}

void HeadlessPlatform::Resize(int width, int height) { mPicture = Letterbox(width, height); }

float HeadlessPlatform::BeginFrame() {
    mEvents = std::exchange(mPosted, {});
    // Whole microseconds: at 60 frames a second the clock moves 16,666, while the returned step is
    // 1/60 s.
    now += std::chrono::microseconds{1'000'000 / TargetFrameRate()};
    return 1.0f / static_cast<float>(TargetFrameRate());
}

// The window only carries the context: pictures are drawn into textures and read back.
void HeadlessPlatform::OpenDisplay() {
    if (!mWindow) mWindow = std::make_shared<Window>(Window::Options{.width = 16, .height = 9, .offscreen = true});
}

std::shared_ptr<Window> HeadlessPlatform::SharedWindow() {
    OpenDisplay();
    return mWindow;
}

void HeadlessPlatform::RandomBytes(std::span<std::uint8_t> bytes) {
    for (std::uint8_t& byte : bytes) byte = static_cast<std::uint8_t>(mEntropy());
}

std::optional<std::string> HeadlessPlatform::Setting(const std::string& name) const {
    const auto found = settings.find(name);
    if (found == settings.end() || found->second.empty()) return std::nullopt;
    return found->second;
}

std::filesystem::path HeadlessPlatform::DataFolder() {
    if (mDataFolder.empty()) {
        std::string name = std::filesystem::temp_directory_path() / "threefold-XXXXXX";
        // `mkdtemp` writes the chosen name over the X's in place.
        if (!mkdtemp(name.data())) throw std::runtime_error("cannot make a temporary data folder");
        mDataFolder = mTemporaryFolder = name;
    }
    std::error_code ignored;
    // Repeated on each call, since the folder may have been removed meanwhile.
    std::filesystem::create_directories(mDataFolder, ignored);
    return mDataFolder;
}

std::error_code HeadlessPlatform::HoldDataFolder() {
    // A set trouble wins over the lock; with neither, the empty error means success.
    if (dataFolderTrouble || !mDataLock) return dataFolderTrouble;
    return mDataLock->HoldAgain(mDataFolder);
}

FolderHandle HeadlessPlatform::OpenDataFolder() {
    return mDataLock ? mDataLock->Folder().Duplicate() : Platform::OpenDataFolder();
}

bool HeadlessPlatform::OpenInBrowser(const std::string& url) {
    openedUrls.push_back(url);
    return true;
}

}  // namespace dusk
