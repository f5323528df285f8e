// Preloaded into the game by its tests: once the file that SLOW_DISK_FROM names is there, each fsync and fdatasync
// takes SLOW_DISK_MS milliseconds longer, as on a slow or busy disk.
#include <dlfcn.h>
#include <sys/stat.h>

#include <chrono>
#include <cstdlib>
#include <thread>

namespace {

void WaitAsASlowDisk() {
    const char* from = std::getenv("SLOW_DISK_FROM");
    const char* milliseconds = std::getenv("SLOW_DISK_MS");
    struct stat status{};
    if (from == nullptr || milliseconds == nullptr || stat(from, &status) != 0) return;
    std::this_thread::sleep_for(std::chrono::milliseconds(std::atoi(milliseconds)));
}

using Sync = int(int);

Sync* System(const char* name) { return reinterpret_cast<Sync*>(dlsym(RTLD_NEXT, name)); }

}  // namespace

extern "C" int fsync(int file) {
    static Sync* const system = System("fsync");
    WaitAsASlowDisk();
    return system(file);
}

extern "C" int fdatasync(int file) {
    static Sync* const system = System("fdatasync");
    WaitAsASlowDisk();
    return system(file);
}
