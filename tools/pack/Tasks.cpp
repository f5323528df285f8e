/*
 * Spreads work over threads, runs other programs, and turns failures into exceptions that a
 * `Problems` can collect as messages. `RunProgram` sends the child's output to a file in a
 * `Scratch` and reads it back with `MustRead`, so the folder must outlive both the child and the
 * read.
 */
#include "pack/Tasks.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <thread>

#include "engine/storage/Files.h"

namespace dusk::pack {

void ParallelFor(std::size_t count, const std::function<void(std::size_t)>& task) {
    // All threads draw from this one counter, so each index runs once and a slow task holds up
    // only its own thread.
    std::atomic<std::size_t> next = 0;
    std::once_flag failed;
    std::exception_ptr failure;
    const auto work = [&] {
        for (std::size_t i = next++; i < count; i = next++) {
            try {
                task(i);
            } catch (...) {
                // Only the first failure is kept, and the remaining indices still run.
                std::call_once(failed, [&] { failure = std::current_exception(); });
            }
        }
    };
    std::vector<std::jthread> helpers;
    // The caller works too: a count of 3 on 8 cores starts 2 helpers. If the number of cores is
    // unknown, and so 0, the caller does everything.
    while (helpers.size() + 1 < std::min<std::size_t>(count, std::thread::hardware_concurrency())) {
        helpers.emplace_back(work);
    }
    work();
    // Destroying a `jthread` joins it, so nothing can still write `failure` when it is read below.
    helpers.clear();
    if (failure) std::rethrow_exception(failure);
}

std::string RunProgram(const std::vector<std::string>& command) {
    std::vector<char*> arguments;
    arguments.reserve(command.size() + 1);
    for (const auto& word : command) arguments.push_back(const_cast<char*>(word.c_str()));
    arguments.push_back(nullptr);

    const Scratch scratch;
    // A file, unlike a pipe, cannot fill up and block the child while it is waited for.
    const std::string log = scratch / "output";
    posix_spawn_file_actions_t streams;
    posix_spawn_file_actions_init(&streams);
    posix_spawn_file_actions_addopen(&streams, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
    posix_spawn_file_actions_addopen(&streams, STDOUT_FILENO, log.c_str(), O_WRONLY | O_CREAT, 0600);
    // Both streams share one file offset, so errors land among the output and not on top of it.
    posix_spawn_file_actions_adddup2(&streams, STDOUT_FILENO, STDERR_FILENO);
    pid_t child = 0;
    const int error = posix_spawnp(&child, arguments[0], &streams, nullptr, arguments.data(), environ);
    posix_spawn_file_actions_destroy(&streams);
    if (error != 0) throw std::system_error(error, std::generic_category(), "cannot run " + command[0]);

    int status = 0;
    // The status is 0 only for a normal exit with code 0; a signal makes it nonzero too.
    const bool succeeded = waitpid(child, &status, 0) == child && status == 0;
    std::string output = MustRead(log);
    if (!succeeded) throw std::runtime_error(command[0] + " failed:\n" + output);
    return output;
}

std::string MustRead(const std::filesystem::path& file) {
    auto bytes = ReadFile(file);
    if (!bytes) throw std::runtime_error("cannot read " + file.string());
    return std::move(*bytes);
}

void MustWrite(const std::filesystem::path& file, std::string_view bytes) {
    if (!WriteFile(file, bytes)) throw std::runtime_error("cannot write " + file.string());
}

Scratch::Scratch() : mFolder(std::filesystem::temp_directory_path() / "pack-XXXXXX") {
    if (mkdtemp(mFolder.data()) == nullptr) throw std::runtime_error("cannot make " + mFolder);
}

Scratch::~Scratch() {
    std::error_code ignored;
    std::filesystem::remove_all(mFolder, ignored);
}

void Problems::Add(const std::string& message) {
    const std::scoped_lock lock(mMutex);
    mMessages.insert(message);
}

bool Problems::Guard(const std::function<void()>& work) {
    try {
        // The mutex is not held here, so `work` may call `Add` itself.
        work();
        return true;
    } catch (const std::exception& error) {
        Add(error.what());
        return false;
    }
}

}  // namespace dusk::pack
