/*
 * Turns stored manifest lines into lookup maps and back, and works out package dependencies from
 * them. Several texts can be merged into one object: later files and sprites overwrite earlier
 * ones, while needs add up.
 */
#include "engine/assets/AssetManifest.h"

#include <functional>
#include <set>
#include <sstream>

namespace dusk {

void AssetManifest::Merge(std::string_view text) {
    std::istringstream lines{std::string(text)};
    for (std::string line; std::getline(lines, line);) {
        const std::size_t first = line.find('\t');
        const std::size_t last = line.rfind('\t');
        // Equal if the line has no tab (both are npos) or just one. With tabs at 4 and 15, the key
        // is the 10 characters from 5.
        if (first == last) continue;
        const std::string_view kind(line.data(), first);
        std::string key = line.substr(first + 1, last - first - 1);
        std::string value = line.substr(last + 1);
        if (kind == "file")
            packageOfFile.insert_or_assign(std::move(key), std::move(value));
        else if (kind == "sprite")
            atlasOfSprite.insert_or_assign(std::move(key), std::move(value));
        else if (kind == "needs")
            needs.emplace(std::move(key), std::move(value));
    }
}

std::string AssetManifest::ToText() const {
    std::ostringstream text;
    const auto write = [&](const char* kind, const auto& pairs) {
        for (const auto& [key, value] : pairs) text << kind << '\t' << key << '\t' << value << '\n';
    };
    write("file", packageOfFile);
    write("sprite", atlasOfSprite);
    write("needs", needs);
    return text.str();
}

// Walks depth first and lists a package after its needs: if A needs B and C, and B needs C, the
// result for A is C, B. `seen` starts with the package itself, so that it is not listed, and it
// stops repeats and endless recursion.
std::vector<std::string> AssetManifest::GetAllDependencies(const std::string& package) const {
    std::vector<std::string> all;
    std::set<std::string> seen{package};
    const std::function<void(const std::string&)> visit = [&](const std::string& name) {
        for (auto [need, end] = needs.equal_range(name); need != end; ++need) {
            if (!seen.insert(need->second).second) continue;
            visit(need->second);
            all.push_back(need->second);
        }
    };
    visit(package);
    return all;
}

}  // namespace dusk
