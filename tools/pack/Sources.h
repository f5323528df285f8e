#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "pack/Cache.h"
#include "pack/Tasks.h"

namespace dusk::pack {

/// A file of the content folder, or one that a recipe made.
struct Source {
    /// Relative to the content folder. What "art/items/swords.mjs" makes is "art/items/swords/<name>.svg".
    std::filesystem::path path;
    /// The file to name in messages.
    std::string origin;
    std::string bytes;

    std::string Name() const { return path.stem().string(); }
    bool IsIn(std::string_view folder) const { return path.generic_string().starts_with(std::string(folder) + '/'); }
    [[noreturn]] void Fail(const std::string& reason) const { throw std::runtime_error(origin + ": " + reason); }
};

/// Reads a content folder and runs its recipes. The result is in path order.
std::vector<Source> ReadSources(const std::filesystem::path& root, const Cache& cache, Problems& problems);

}  // namespace dusk::pack
