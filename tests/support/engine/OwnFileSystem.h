#pragma once

#include <sys/mount.h>

#include <filesystem>

namespace dusk {

/// A small file system of its own at `at`, which can be made read-only. Mounting needs root: without it, the test
/// that asks is skipped.
class OwnFileSystem {
public:
    explicit OwnFileSystem(std::filesystem::path at, const char* size = "size=16m") : mAt(std::move(at)) {
        std::filesystem::create_directories(mAt);
        mMounted = mount("tmpfs", mAt.c_str(), "tmpfs", 0, size) == 0;
    }
    OwnFileSystem(const OwnFileSystem&) = delete;
    OwnFileSystem& operator=(const OwnFileSystem&) = delete;
    ~OwnFileSystem() {
        if (mMounted) umount2(mAt.c_str(), MNT_DETACH);
    }

    bool IsMounted() const { return mMounted; }
    bool MakeReadOnly() { return mount(nullptr, mAt.c_str(), nullptr, MS_REMOUNT | MS_RDONLY, nullptr) == 0; }

private:
    std::filesystem::path mAt;
    bool mMounted = false;
};

}  // namespace dusk
