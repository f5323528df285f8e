#pragma once

#include <sys/resource.h>

#include <csignal>

namespace dusk {

/// While this lives, no file can be written beyond its first `room` bytes.
class FullDisk {
public:
    explicit FullDisk(rlim_t room = 0) {
        getrlimit(RLIMIT_FSIZE, &mUsual);
        const rlimit tight{room, mUsual.rlim_max};
        setrlimit(RLIMIT_FSIZE, &tight);
    }
    ~FullDisk() {
        setrlimit(RLIMIT_FSIZE, &mUsual);
        std::signal(SIGXFSZ, mHandler);
    }
    FullDisk(const FullDisk&) = delete;
    FullDisk& operator=(const FullDisk&) = delete;

private:
    rlimit mUsual{};
    void (*mHandler)(int) = std::signal(SIGXFSZ, SIG_IGN);
};

}  // namespace dusk
