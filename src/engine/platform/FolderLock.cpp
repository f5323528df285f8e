#include "engine/platform/FolderLock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>

namespace dusk {

FolderLock::FolderLock(const std::filesystem::path& folder)
    : mDescriptor(open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC)) {
    if (mDescriptor < 0 || flock(mDescriptor, LOCK_EX | LOCK_NB) == 0 || errno != EWOULDBLOCK) return;
    close(mDescriptor);
    throw std::runtime_error("the game is already running on " + folder.string());
}

FolderLock::~FolderLock() {
    if (mDescriptor >= 0) close(mDescriptor);
}

}  // namespace dusk
