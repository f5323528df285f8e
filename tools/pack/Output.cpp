#include "pack/Output.h"

#include <zip.h>

#include <algorithm>
#include <iomanip>
#include <sstream>

#include "engine/storage/Digest.h"
#include "engine/storage/Files.h"

namespace dusk::pack {

namespace fs = std::filesystem;

namespace {

/// Lists each package of the folder with the hash of its inputs.
constexpr const char* kLedger = ".ledger";
using Ledger = std::map<std::string, std::string>;

/// A fixed date keeps the packages the same from one build to the next.
constexpr std::time_t kFileTime = 1'700'000'000;

Ledger ReadLedger(const fs::path& folder) {
    Ledger ledger;
    std::istringstream text(ReadFile(folder / kLedger).value_or(""));
    for (std::string name, hash; text >> std::quoted(name) >> hash;) ledger[name] = hash;
    return ledger;
}

void WriteLedger(const fs::path& folder, const Ledger& ledger) {
    std::ostringstream text;
    for (const auto& [name, hash] : ledger) text << std::quoted(name) << ' ' << hash << '\n';
    MustWrite(folder / kLedger, text.str());
}

/// Nothing is compressed: pictures and sounds already are, and the rest is small.
std::string Zip(const std::vector<PackedFile>& files) {
    const Scratch scratch;
    const std::string path = scratch / "package";
    zip_t* archive = zip_open(path.c_str(), ZIP_CREATE, nullptr);
    if (archive == nullptr) throw std::runtime_error("cannot write " + path);
    bool complete = true;
    for (const PackedFile& file : files) {
        zip_source_t* bytes = zip_source_buffer(archive, file.bytes.data(), file.bytes.size(), 0);
        const zip_int64_t index = zip_file_add(archive, file.name.c_str(), bytes, ZIP_FL_ENC_UTF_8);
        if (index < 0) {
            zip_source_free(bytes);
            complete = false;
            break;
        }
        zip_set_file_compression(archive, index, ZIP_CM_STORE, 0);
        zip_file_set_mtime(archive, index, kFileTime, 0);
        zip_file_set_comment(archive, index, file.origin.data(), static_cast<zip_uint16_t>(file.origin.size()),
                             ZIP_FL_ENC_UTF_8);
    }
    if (!complete || zip_close(archive) != 0) {
        const std::string reason = zip_strerror(archive);
        zip_discard(archive);
        throw std::runtime_error("cannot write a package: " + reason);
    }
    return MustRead(path);
}

}  // namespace

std::size_t WritePackages(const Plan& plan, const fs::path& folder) {
    Ledger ledger;
    std::vector<std::string> stale;
    const Ledger before = ReadLedger(folder);
    for (const auto& [name, package] : plan.packages) {
        const std::string& hash = ledger[name] = Sha1Hex(package.inputs);
        const auto old = before.find(name);
        if (old == before.end() || old->second != hash || !fs::exists(folder / name)) stale.push_back(name);
    }
    if (stale.empty() && ledger == before) return 0;

    // A running game may open any package at any moment, so each old package stays until its successor is renamed
    // over it. Meanwhile the ledger vouches for none of them, so an interrupted build leaves none that passes for new.
    Ledger unchanged = before;
    for (const std::string& name : stale) unchanged.erase(name);
    WriteLedger(folder, unchanged);

    std::vector<char> written(stale.size(), 0);
    ParallelFor(stale.size(), [&](std::size_t i) {
        written[i] = plan.problems.Guard([&] {
            const Package& package = plan.packages.at(stale[i]);
            MustWrite(folder / stale[i],
                      plan.cache.Get(stale[i] + package.inputs, [&] { return Zip(package.make()); }));
        });
    });
    for (std::size_t i = 0; i < stale.size(); ++i) {
        if (!written[i]) ledger.erase(stale[i]);
    }
    WriteLedger(folder, ledger);

    // Those the plan dropped go last, once the manifest that named them has been replaced.
    for (const auto& [name, hash] : before) {
        if (!plan.packages.contains(name)) fs::remove(folder / name);
    }
    return static_cast<std::size_t>(std::ranges::count(written, 1));
}

}  // namespace dusk::pack
