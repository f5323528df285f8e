#include "engine/platform/FolderLock.h"

#include <fcntl.h>
#include <fmt/core.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <stdexcept>
#include <utility>

namespace dusk {
namespace {

/// A descriptor of the folder, made first where asked, that holds its lock; -1 otherwise, with why not and whether
/// it was there by then.
struct Attempt {
    int descriptor = -1;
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
    attempt.descriptor = open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (attempt.descriptor >= 0 && flock(attempt.descriptor, LOCK_EX | LOCK_NB) == 0) return attempt;
    attempt.error.assign(errno, std::generic_category());
    if (attempt.descriptor >= 0) close(std::exchange(attempt.descriptor, -1));
    return attempt;
}

}  // namespace

FolderLock::FolderLock(const std::filesystem::path& folder, Missing missing) {
    const Attempt attempt = Hold(folder, missing);
    mDescriptor = attempt.descriptor;
    if (mDescriptor >= 0) return;
    if (IsHeldElsewhere(attempt.error)) throw std::runtime_error("the game is already running on " + folder.string());
    // Unguarded, a second game could share the folder and overwrite this one's saves.
    throw std::runtime_error(fmt::format("cannot {} the data folder {}: {}", attempt.isThere ? "lock" : "make",
                                         folder.string(), attempt.error.message()));
}

FolderLock::~FolderLock() { close(mDescriptor); }

std::error_code FolderLock::HoldAgain(const std::filesystem::path& folder) {
    // The open descriptor keeps the held folder's number from being given to a new one while it lives.
    struct stat held{}, there{};
    if (fstat(mDescriptor, &held) == 0 && stat(folder.c_str(), &there) == 0 && held.st_dev == there.st_dev &&
        held.st_ino == there.st_ino) {
        return {};
    }
    const Attempt attempt = Hold(folder, Missing::Made);
    if (attempt.descriptor >= 0) close(std::exchange(mDescriptor, attempt.descriptor));
    return attempt.error;
}

}  // namespace dusk
