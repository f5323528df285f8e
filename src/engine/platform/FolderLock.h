#pragma once

#include <filesystem>
#include <system_error>

#include "engine/platform/FolderHandle.h"

namespace dusk {

/// Keeps other running games out of a folder, for as long as it or its process lives. It writes nothing, so it works
/// on a full or read-only disk too.
class FolderLock {
public:
    /// What becomes of a folder that is not there.
    enum class Missing {
        Refused,
        /// Made, with the folders above it.
        Made,
    };

    /// Throws `std::runtime_error` when the folder is held, or cannot be made, opened or locked at all.
    explicit FolderLock(const std::filesystem::path& folder, Missing missing = Missing::Refused);
    FolderLock(const FolderLock&) = delete;
    FolderLock& operator=(const FolderLock&) = delete;

    /// Where `folder` is no longer the one held (it was removed or moved, and perhaps made again), makes it and holds
    /// it instead, before anything is written there. Empty when it is held; otherwise why not, holding the old one
    /// still: `IsHeldElsewhere`, or what the system said when it was made, opened or locked.
    std::error_code HoldAgain(const std::filesystem::path& folder);

    /// Whether a folder could not be held because another running game holds it.
    static bool IsHeldElsewhere(std::error_code error) { return error == std::errc::operation_would_block; }

    /// The folder held, through which its files are to be reached: a file written there by path after `HoldAgain`
    /// could land in a folder that was made in its place since, and that another game holds.
    const FolderHandle& Folder() const { return mFolder; }

private:
    FolderHandle mFolder;
};

}  // namespace dusk
