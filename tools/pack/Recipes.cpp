/*
 * Runs a Node module and turns what it exports into sources, with the cache in between. The cache
 * key covers the runner script, npm's lock file and the text of the module and its local imports.
 * Only when that key is new are the npm modules installed and Node started; the output comes back
 * through a scratch file. The cached text is then split into entries, which get their paths from
 * the recipe's own.
 */
#include "pack/Recipes.h"

#include <optional>
#include <regex>
#include <sstream>

#include "engine/storage/Digest.h"
#include "engine/storage/Files.h"

namespace dusk::pack {

namespace fs = std::filesystem;

namespace {

/// Writes each entry as a line with its name, a line with its size, and its bytes.
constexpr const char* kRunner = R"js(
import { writeFileSync } from 'node:fs';
import { pathToFileURL } from 'node:url';
const [recipe, output] = process.argv.slice(1);
const { default: entries = {} } = await import(pathToFileURL(recipe));
writeFileSync(output, Buffer.concat(Object.entries(entries).flatMap(([name, value]) => {
    if (!/^[^/\n]+$/.test(name)) throw new Error(`"${name}" cannot be a name`);
    if (typeof value !== 'string' && !(value instanceof Float32Array)) throw new Error(`"${name}" is neither text nor samples`);
    const bytes = typeof value === 'string' ? Buffer.from(value) : Buffer.from(value.slice().buffer);
    return [Buffer.from(`${name}\n${bytes.length}\n`), bytes];
})));
)js";

/// Appends the hashes of a module and of all that it imports.
void HashModule(const fs::path& root, const fs::path& module, std::set<fs::path>& seen, std::string& hashes) {
    // Ends the recursion where modules import each other, and hashes a shared module once.
    if (!seen.insert(module.lexically_normal()).second) return;
    // A module that cannot be read counts as empty here; Node reports it if it is really needed.
    const std::string text = ReadFile(module).value_or("");
    hashes += Sha1Hex(text);

    // Matches the rest after a keyword, such as " './gem.mjs'" after "from" or "('../gem.mjs')"
    // after "import". Packages with bare names are not followed, since the lock file in the key
    // stands for them.
    static const std::regex kSpecifier(R"(^\s*\(?\s*['"](#art|\.[^'"]+)['"])");
    constexpr std::size_t kLongestSpecifier = 200;
    for (const std::string_view keyword : {"from", "import"}) {
        // This is a plain text search, so an import inside a comment is followed as well. That can
        // only cause a needless run.
        for (auto at = text.find(keyword); at != std::string::npos; at = text.find(keyword, at + 1)) {
            const std::string rest = text.substr(at + keyword.size(), kLongestSpecifier);
            std::smatch match;
            // The match must begin right at the keyword's end, or a later string in the excerpt
            // would pass for its specifier.
            if (!std::regex_search(rest, match, kSpecifier, std::regex_constants::match_continuous)) continue;
            const fs::path imported =
                match[1] == "#art" ? root / "art/lib/index.mjs" : module.parent_path() / match.str(1);
            HashModule(root, imported.lexically_normal(), seen, hashes);
        }
    }
}

/// Installs the recipes' modules. Once an install has failed, the recipes that wait for one fail at once with its
/// reason, rather than each waiting out npm's own time-outs again.
void InstallModules(const fs::path& art) {
    const fs::path lockFile = art / "package-lock.json";
    if (!fs::exists(lockFile)) return;
    const FileLock lock(lockFile);
    static std::optional<std::string> failure;  // guarded by the lock
    if (failure) throw std::runtime_error(*failure);
    const fs::path installed = art / "node_modules/.package-lock.json";
    // npm writes this hidden file when it installs, so one at least as new as the lock file means
    // there is nothing to do. Looking only after taking the lock lets a recipe that waited see the
    // install of another.
    if (fs::exists(installed) && fs::last_write_time(installed) >= fs::last_write_time(lockFile)) return;
    try {
        RunProgram({"npm", "ci", "--prefix", art.string(), "--prefer-offline", "--ignore-scripts"});
    } catch (const std::exception& error) {
        failure = error.what();
        throw;
    }
}

}  // namespace

std::vector<Source> RunRecipe(const fs::path& root, const Source& recipe, const Cache& cache) {
    std::string inputs = kRunner + ReadFile(root / "art/package-lock.json").value_or("");
    std::set<fs::path> seen;
    HashModule(root, root / recipe.path, seen, inputs);

    std::istringstream entries(cache.Get(inputs, [&] {
        try {
            // Done inside the cached step, so unchanged recipes need neither npm nor Node.
            InstallModules(root / "art");
            const Scratch scratch;
            RunProgram({"node", "--input-type=module", "--eval", kRunner, fs::absolute(root / recipe.path),
                        scratch / "entries"});
            return MustRead(scratch / "entries");
        } catch (const std::exception& error) {
            recipe.Fail(error.what());
        }
    }));

    const char* extension = ".xml";
    if (recipe.IsIn("art")) extension = ".svg";
    if (recipe.IsIn("audio")) extension = ".pcm";
    const fs::path folder = fs::path(recipe.path).replace_extension();
    std::vector<Source> made;
    // An entry "gem" with the text "<svg/>" arrives as "gem", "6" and six bytes, with the next
    // name right behind them. The size is needed because the bytes may hold line breaks.
    for (std::string name, size; std::getline(entries, name) && std::getline(entries, size);) {
        std::string bytes(std::stoul(size), '\0');
        entries.read(bytes.data(), std::ssize(bytes));
        // The extension is appended rather than replaced, so a dot in an entry's name survives.
        made.push_back({folder / (name + extension), recipe.origin + " (" + name + ")", std::move(bytes)});
    }
    return made;
}

}  // namespace dusk::pack
