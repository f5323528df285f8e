#pragma once

#include <filesystem>

namespace dusk {

/// Keeps other running games out of a folder, for as long as it or its process lives. It writes nothing, so it works
/// on a full or read-only disk too.
class FolderLock {
public:
    /// Throws `std::runtime_error` when the folder is held, or cannot be opened or locked at all.
    explicit FolderLock(const std::filesystem::path& folder);
    ~FolderLock();
    FolderLock(const FolderLock&) = delete;
    FolderLock& operator=(const FolderLock&) = delete;

    /// Where `folder` is no longer the one held (it was removed or moved, and perhaps made again), makes it and holds
    /// it instead, before anything is written there. False, holding the old one still, when another game holds it.
    bool HoldAgain(const std::filesystem::path& folder);

private:
    int mDescriptor;
};

}  // namespace dusk
