/*
 * Reads the content folder into memory and replaces each recipe in it by the sources that it
 * makes. Plain files are read first, then the recipes run in parallel, and the merged list is
 * sorted.
 */
#include "pack/Sources.h"

#include <algorithm>

#include "pack/Recipes.h"

namespace dusk::pack {

namespace fs = std::filesystem;

namespace {

/// Libraries, npm's files, notes and editors' leavings.
bool IsIgnored(const fs::path& path) {
    const std::string name = path.filename().string();
    return name == "lib" || name == "node_modules" || name == "package.json" || name == "package-lock.json" ||
           name.starts_with('.') || name.ends_with('~') || name.ends_with(".md");
}

}  // namespace

std::vector<Source> ReadSources(const fs::path& root, const Cache& cache, Problems& problems) {
    std::vector<Source> sources;
    std::vector<Source> recipes;
    for (fs::recursive_directory_iterator entry(root), end; entry != end; ++entry) {
        const fs::path& file = entry->path();
        if (IsIgnored(file)) {
            // Without this the walk would skip only the folder's own entry and still read what
            // lies in "lib" or "node_modules".
            entry.disable_recursion_pending();
        } else if (entry->is_regular_file()) {
            auto& list = file.extension() == ".mjs" ? recipes : sources;
            list.push_back({file.lexically_relative(root), file.generic_string(), MustRead(file)});
        }
    }

    // One slot for each recipe, so the threads share no list. A recipe that throws leaves its slot
    // empty.
    std::vector<std::vector<Source>> made(recipes.size());
    ParallelFor(recipes.size(),
                [&](std::size_t i) { problems.Guard([&] { made[i] = RunRecipe(root, recipes[i], cache); }); });
    for (auto& list : made) std::ranges::move(list, std::back_inserter(sources));
    // Directory order is not specified, and package inputs are joined in this order, so unsorted
    // sources could make unchanged packages look new.
    std::ranges::sort(sources, {}, &Source::path);
    return sources;
}

}  // namespace dusk::pack
