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

private:
    int mDescriptor;
};

}  // namespace dusk
