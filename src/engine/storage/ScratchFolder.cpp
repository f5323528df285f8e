#include "engine/storage/ScratchFolder.h"

#include <fmt/core.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <stdexcept>

namespace dusk {
namespace {

constexpr std::string_view kPrefix = "threefold-store-";

}  // namespace

std::unique_ptr<ScratchFolder> ScratchFolder::Make() {
    std::error_code error;
    const std::filesystem::path root = std::filesystem::temp_directory_path(error);
    if (error) return nullptr;
    // Made with no access for others whatever the umask, so that no one can look in or put a file there first.
    std::string name = root / fmt::format("{}XXXXXX", kPrefix);
    if (mkdtemp(name.data()) == nullptr) return nullptr;
    try {
        return std::unique_ptr<ScratchFolder>(new ScratchFolder(name));
    } catch (const std::runtime_error&) {
        // Another game's clean-up came between making and locking, and took it.
        return nullptr;
    }
}

void ScratchFolder::RemoveLeftOvers() {
    std::error_code error;
    const std::filesystem::path root = std::filesystem::temp_directory_path(error);
    std::filesystem::directory_iterator entry(root, error);
    for (; !error && entry != std::filesystem::directory_iterator(); entry.increment(error)) {
        const std::filesystem::path& folder = entry->path();
        struct stat about{};
        if (!folder.filename().string().starts_with(kPrefix) || lstat(folder.c_str(), &about) != 0) continue;
        if (!S_ISDIR(about.st_mode) || about.st_uid != geteuid()) continue;
        try {
            const FolderLock unused(folder);
            std::error_code ignored;
            std::filesystem::remove_all(folder, ignored);
        } catch (const std::runtime_error&) {
            // A running game holds it.
        }
    }
}

ScratchFolder::~ScratchFolder() {
    std::error_code ignored;
    std::filesystem::remove_all(mPath, ignored);
}

}  // namespace dusk
