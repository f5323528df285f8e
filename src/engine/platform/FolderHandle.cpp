/*
 * Reads, replaces and removes files relative to an open folder descriptor, so that a name is
 * looked up in that very folder wherever it now lies. Each handle owns its descriptor and closes
 * it when it goes; -1 marks one that holds nothing, either moved from or failed to open. Failures
 * come back as error codes taken from `errno`.
 */
#include "engine/platform/FolderHandle.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <random>
#include <utility>

namespace dusk {
namespace {

// To be called right after the call that failed, since a later one, even a `close`, may overwrite
// `errno`.
std::error_code LastError() { return {errno, std::generic_category()}; }

/// Closes a file's descriptor when it goes.
struct OpenFile {
    int descriptor;
    ~OpenFile() {
        if (descriptor >= 0) close(descriptor);
    }
};

}  // namespace

FolderHandle::FolderHandle(const std::filesystem::path& folder)
    : mDescriptor(open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC)) {
    if (mDescriptor < 0) mError = LastError();
}

FolderHandle FolderHandle::Duplicate() const {
    FolderHandle copy;
    // The copy has a descriptor of its own, so either handle may close first. Duplicating a handle
    // that holds nothing fails and leaves the reason in the copy's error.
    copy.mDescriptor = fcntl(mDescriptor, F_DUPFD_CLOEXEC, 0);
    if (copy.mDescriptor < 0) copy.mError = LastError();
    return copy;
}

FolderHandle::FolderHandle(FolderHandle&& other) noexcept
    : mDescriptor(std::exchange(other.mDescriptor, -1)), mError(other.mError) {}

FolderHandle& FolderHandle::operator=(FolderHandle&& other) noexcept {
    // Moved onto itself, the handle would close its descriptor and keep the dead number.
    if (this != &other) {
        if (mDescriptor >= 0) close(mDescriptor);
        mDescriptor = std::exchange(other.mDescriptor, -1);
        mError = other.mError;
    }
    return *this;
}

FolderHandle::~FolderHandle() {
    if (mDescriptor >= 0) close(mDescriptor);
}

FolderHandle::Contents FolderHandle::Read(std::string_view name, std::uintmax_t longest) const {
    Contents contents;
    // Not blocking, so that a pipe in a file's place cannot hold the game up while it is looked at.
    const OpenFile file{openat(mDescriptor, std::string(name).c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK)};
    // Asked of the open descriptor, not of the name, so the file that is checked is the one that
    // is read, even if another is renamed into its place meanwhile.
    struct stat about{};
    if (file.descriptor < 0 || fstat(file.descriptor, &about) != 0) {
        contents.error = LastError();
        return contents;
    }
    if (!S_ISREG(about.st_mode)) {
        contents.error = std::make_error_code(std::errc::invalid_argument);
        return contents;
    }
    contents.size = static_cast<std::uintmax_t>(about.st_size);
    if (contents.size > longest) {
        contents.error = std::make_error_code(std::errc::file_too_large);
        return contents;
    }
    contents.bytes.resize(contents.size);
    std::size_t done = 0;
    // One `read` may bring less than asked: of 100 bytes perhaps 60, then 40. A signal before any
    // byte came just means another try.
    while (done < contents.bytes.size()) {
        const ssize_t got = read(file.descriptor, contents.bytes.data() + done, contents.bytes.size() - done);
        if (got < 0 && errno == EINTR) continue;
        if (got < 0) {
            contents.error = LastError();
            contents.bytes.clear();
            return contents;
        }
        // The file has become shorter since it was measured; what came is kept, and the rest is
        // cut off below. Bytes added since then are not read.
        if (got == 0) break;
        done += static_cast<std::size_t>(got);
    }
    contents.bytes.resize(done);
    return contents;
}

std::error_code FolderHandle::Write(std::string_view name, std::string_view bytes) const {
    // Several processes may write the same file at once, so each has a draft of its own.
    const std::string file(name), draft = file + ".draft" + std::to_string(std::random_device()());
    // O_EXCL makes this fail if the draft's name is taken, instead of writing into another's
    // draft.
    const int out = openat(mDescriptor, draft.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    if (out < 0) return LastError();
    std::error_code error;
    for (std::size_t done = 0; !error && done < bytes.size();) {
        const ssize_t written = write(out, bytes.data() + done, bytes.size() - done);
        if (written >= 0) {
            // A write may take only part of the bytes, and the next goes on from there. Empty
            // `bytes` skip the loop and leave an empty file.
            done += static_cast<std::size_t>(written);
        } else if (errno != EINTR) {
            error = LastError();
        }
    }
    // Some file systems tell a failed write only here.
    if (close(out) != 0 && !error) error = LastError();
    // The draft takes the real name only once it is written and closed without an error; the
    // rename swaps the two in one step. After any failure the draft is removed, and the first
    // error is the one returned.
    if (!error && renameat(mDescriptor, draft.c_str(), mDescriptor, file.c_str()) != 0) error = LastError();
    if (error) unlinkat(mDescriptor, draft.c_str(), 0);
    return error;
}

std::error_code FolderHandle::Remove(std::string_view name) const {
    // Without flags this removes files but no folders. A missing file is reported as an error too.
    if (unlinkat(mDescriptor, std::string(name).c_str(), 0) != 0) return LastError();
    return {};
}

}  // namespace dusk
