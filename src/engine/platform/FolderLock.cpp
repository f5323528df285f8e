#include "engine/platform/FolderLock.h"

#include <fmt/core.h>
#include <sys/file.h>
#include <sys/stat.h>

#include <cerrno>
#include <optional>
#include <stdexcept>
#include <utility>

namespace dusk {
namespace {

/// The folder, made first where asked, and locked unless `error` tells why not, with whether it was there by then.
struct Attempt {
    std::optional<FolderHandle> folder;
    std::error_code error;
    bool isThere = true;
};

Attempt Hold(const std::filesystem::path& folder, FolderLock::Missing missing) {
    Attempt attempt;
    if (missing == FolderLock::Missing::Made) std::filesystem::create_directories(folder, attempt.error);
    if (attempt.error) {
        attempt.isThere = false;
        return attempt;
    }
    FolderHandle held(folder);
    if (held.Error()) {
        attempt.error = held.Error();
    } else if (flock(held.Descriptor(), LOCK_EX | LOCK_NB) != 0) {
        attempt.error.assign(errno, std::generic_category());
    } else {
        attempt.folder.emplace(std::move(held));
    }
    return attempt;
}

FolderHandle HoldOrThrow(const std::filesystem::path& folder, FolderLock::Missing missing) {
    Attempt attempt = Hold(folder, missing);
    if (attempt.folder) return std::move(*attempt.folder);
    if (FolderLock::IsHeldElsewhere(attempt.error))
        throw std::runtime_error("the game is already running on " + folder.string());
    // Unguarded, a second game could share the folder and overwrite this one's saves.
    throw std::runtime_error(fmt::format("cannot {} the data folder {}: {}", attempt.isThere ? "lock" : "make",
                                         folder.string(), attempt.error.message()));
}

}  // namespace

FolderLock::FolderLock(const std::filesystem::path& folder, Missing missing) : mFolder(HoldOrThrow(folder, missing)) {}

std::error_code FolderLock::HoldAgain(const std::filesystem::path& folder) {
    // The open descriptor keeps the held folder's number from being given to a new one while it lives.
    struct stat held{}, there{};
    if (fstat(mFolder.Descriptor(), &held) == 0 && stat(folder.c_str(), &there) == 0 && held.st_dev == there.st_dev &&
        held.st_ino == there.st_ino) {
        return {};
    }
    Attempt attempt = Hold(folder, Missing::Made);
    if (attempt.folder) mFolder = std::move(*attempt.folder);
    return attempt.error;
}

}  // namespace dusk
