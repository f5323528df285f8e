#pragma once

#include <filesystem>
#include <functional>
#include <mutex>
#include <set>
#include <string>
#include <vector>

namespace dusk::pack {

/// Runs `task(0)` to `task(count - 1)` on all cores, then rethrows the first exception, if any.
void ParallelFor(std::size_t count, const std::function<void(std::size_t)>& task);

/// Runs a program from the PATH, with no shell between, and returns all that it printed.
/// Throws `std::runtime_error` with that text if it fails.
std::string RunProgram(const std::vector<std::string>& command);

/// These throw `std::runtime_error` on failure.
std::string MustRead(const std::filesystem::path& file);
void MustWrite(const std::filesystem::path& file, std::string_view bytes);

/// A temporary folder, removed with all that it holds.
class Scratch {
public:
    Scratch();
    Scratch(const Scratch&) = delete;
    Scratch& operator=(const Scratch&) = delete;
    ~Scratch();

    std::string operator/(const std::string& name) const { return mFolder + '/' + name; }

private:
    std::string mFolder;
};

/// Gathers what went wrong, from any thread, so that one broken source does not hide the next.
class Problems {
public:
    void Add(const std::string& message);
    /// Runs `work`; what it throws becomes a problem and the result is false.
    bool Guard(const std::function<void()>& work);
    const std::set<std::string>& All() const { return mMessages; }

private:
    std::mutex mMutex;
    std::set<std::string> mMessages;
};

}  // namespace dusk::pack
