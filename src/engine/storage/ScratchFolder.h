#pragma once

#include <filesystem>
#include <memory>

#include "engine/platform/FolderLock.h"

namespace dusk {

/// A folder of this game's own in the system's temporary folder, for files that hold the player's data while it runs.
/// Only its owner can look in, from the moment it is made. It goes with this object; one that a game ending in a crash
/// left behind goes at the next start, with `RemoveLeftOvers`.
class ScratchFolder {
public:
    /// None when no folder can be made.
    static std::unique_ptr<ScratchFolder> Make();
    /// Removes the scratch folders of this user that no running game holds.
    static void RemoveLeftOvers();

    ScratchFolder(const ScratchFolder&) = delete;
    ScratchFolder& operator=(const ScratchFolder&) = delete;
    ~ScratchFolder();

    const std::filesystem::path& Path() const { return mPath; }

private:
    explicit ScratchFolder(std::filesystem::path path) : mPath(std::move(path)), mLock(mPath) {}

    std::filesystem::path mPath;
    /// Tells the clean-up of other games that this folder is in use.
    FolderLock mLock;
};

}  // namespace dusk
