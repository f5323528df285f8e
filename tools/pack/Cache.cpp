/*
 * Keeps each result in a file named by the SHA-1 of its inputs. Get first looks without a lock, so
 * a hit costs one read; only a miss takes the FileLock.
 */
#include "pack/Cache.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include "engine/storage/Digest.h"
#include "engine/storage/Files.h"
#include "pack/Tasks.h"

namespace dusk::pack {

FileLock::FileLock(const std::filesystem::path& file)
    : mDescriptor(open(file.c_str(), O_RDONLY | O_CREAT | O_CLOEXEC, 0666)) {
    if (mDescriptor < 0) throw std::system_error(errno, std::generic_category(), "cannot lock " + file.string());
    flock(mDescriptor, LOCK_EX);
}

// Closing the descriptor also gives up the flock.
FileLock::~FileLock() { close(mDescriptor); }

std::string Cache::Get(std::string_view inputs, const std::function<std::string()>& make) const {
    const std::string hash = Sha1Hex(inputs);
    const auto file = mFolder / hash.substr(0, 2) / hash;
    if (auto kept = ReadFile(file)) return std::move(*kept);

    // The lock only spares work: results are written in one step, so two makers would do no harm.
    std::filesystem::create_directories(file.parent_path());
    const std::string lockFile = file.string() + ".lock";
    const FileLock lock(lockFile);
    // Looks again, since another maker may have finished while this one waited for the lock.
    auto result = ReadFile(file);
    if (!result) {
        result = make();
        MustWrite(file, *result);
    }
    std::filesystem::remove(lockFile);
    return std::move(*result);
}

}  // namespace dusk::pack
