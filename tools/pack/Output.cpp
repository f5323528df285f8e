#include "pack/Output.h"

#include <zip.h>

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

    // Stale packages go before the ledger changes, so an interrupted or failed build leaves none that passes for new.
    for (const auto& [name, hash] : before) {
        if (!ledger.contains(name)) fs::remove(folder / name);
    }
    for (const std::string& name : stale) fs::remove(folder / name);
    WriteLedger(folder, ledger);

    ParallelFor(stale.size(), [&](std::size_t i) {
        plan.problems.Guard([&] {
            const Package& package = plan.packages.at(stale[i]);
            MustWrite(folder / stale[i],
                      plan.cache.Get(stale[i] + package.inputs, [&] { return Zip(package.make()); }));
        });
    });
    return stale.size();
}

}  // namespace dusk::pack
