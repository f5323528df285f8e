#include "engine/platform/FolderLock.h"

#include <fcntl.h>
#include <fmt/core.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <stdexcept>

namespace dusk {

FolderLock::FolderLock(const std::filesystem::path& folder)
    : mDescriptor(open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC)) {
    if (mDescriptor >= 0 && flock(mDescriptor, LOCK_EX | LOCK_NB) == 0) return;
    const int error = errno;
    if (mDescriptor >= 0) close(mDescriptor);
    if (error == EWOULDBLOCK) throw std::runtime_error("the game is already running on " + folder.string());
    // Unguarded, a second game could share the folder and overwrite this one's saves.
    throw std::runtime_error(fmt::format("cannot lock the data folder {}: {}", folder.string(), std::strerror(error)));
}

FolderLock::~FolderLock() { close(mDescriptor); }

bool FolderLock::HoldAgain(const std::filesystem::path& folder) {
    // The open descriptor keeps the held folder's number from being given to a new one while it lives.
    struct stat held{}, there{};
    if (fstat(mDescriptor, &held) == 0 && stat(folder.c_str(), &there) == 0 && held.st_dev == there.st_dev &&
        held.st_ino == there.st_ino) {
        return true;
    }
    std::error_code ignored;
    std::filesystem::create_directories(folder, ignored);
    try {
        FolderLock made(folder);
        std::swap(mDescriptor, made.mDescriptor);
        return true;
    } catch (const std::runtime_error&) {
        return false;
    }
}

}  // namespace dusk
