#pragma once

#include <filesystem>
#include <functional>
#include <string>

namespace dusk::pack {

/// Holds a file's lock, against other threads and other processes, for as long as it lives.
class FileLock {
public:
    explicit FileLock(const std::filesystem::path& file);
    FileLock(const FileLock&) = delete;
    FileLock& operator=(const FileLock&) = delete;
    ~FileLock();

private:
    int mDescriptor;
};

/// Results of slow work, kept under a hash of all that went into them. Any number of builds may share the folder.
class Cache {
public:
    explicit Cache(std::filesystem::path folder) : mFolder(std::move(folder)) {}

    /// The result for `inputs`; made once, however many ask at the same time.
    std::string Get(std::string_view inputs, const std::function<std::string()>& make) const;

private:
    std::filesystem::path mFolder;
};

}  // namespace dusk::pack
