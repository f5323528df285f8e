/*
 * Reads named files out of a zip and turns them into shared assets. The constructor lists the
 * entries once, and a load looks its name up there before it touches the zip again. It then asks
 * the cache, and only on a miss reads the bytes, hands them to the type's reader and caches the
 * result. Errors on that way are reported through the cache and end as null, whereas the
 * constructor and the public `Read` throw.
 */
#include "engine/assets/AssetPackage.h"

#include <fmt/core.h>
#include <zip.h>

#include "engine/assets/AssetCache.h"

namespace dusk {

namespace {

using Archive = std::shared_ptr<zip_t>;

Archive OpenArchive(const std::filesystem::path& file) {
    int code = 0;
    // The archive is only read, so its owner ends it with `zip_discard`, which closes it without
    // writing anything.
    if (zip_t* archive = zip_open(file.c_str(), ZIP_RDONLY, &code)) return {archive, zip_discard};
    zip_error_t error;
    zip_error_init_with_code(&error, code);
    const std::string reason = zip_error_strerror(&error);
    zip_error_fini(&error);
    throw std::runtime_error(reason);
}

}  // namespace

AssetPackage::AssetPackage(std::string name, std::filesystem::path file, std::weak_ptr<AssetCache> cache)
    : mName(std::move(name)), mFile(std::move(file)), mCache(std::move(cache)) {
    const Archive archive = OpenArchive(mFile);
    for (zip_int64_t i = 0; i < zip_get_num_entries(archive.get(), 0); ++i) {
        const char* fileName = zip_get_name(archive.get(), i, ZIP_FL_ENC_RAW);
        const char* origin = zip_file_get_comment(archive.get(), i, nullptr, ZIP_FL_ENC_RAW);
        // The packer's source path travels as the entry's zip comment; an entry without one counts
        // as its own origin.
        if (fileName != nullptr) mOrigins[fileName] = origin != nullptr && *origin != '\0' ? origin : fileName;
    }
}

std::vector<std::string> AssetPackage::Files() const {
    std::vector<std::string> names;
    names.reserve(mOrigins.size());
    for (const auto& [name, origin] : mOrigins) names.push_back(name);
    return names;
}

std::shared_ptr<const void> AssetPackage::KeepOpen() const {
    Archive archive = mKeptOpen.lock();
    // Only a weak reference stays here, so the zip closes when the last handle and any read in
    // progress let go of it.
    if (!archive) mKeptOpen = archive = OpenArchive(mFile);
    return archive;
}

std::string AssetPackage::Read(const std::string& fileName) const {
    Archive archive = mKeptOpen.lock();
    if (!archive) archive = OpenArchive(mFile);
    zip_stat_t stat;
    if (zip_stat(archive.get(), fileName.c_str(), ZIP_FL_ENC_RAW, &stat) != 0) {
        throw std::runtime_error(zip_strerror(archive.get()));
    }
    // Files are stored uncompressed, so none can be larger than its package.
    if (stat.size > std::filesystem::file_size(mFile)) throw std::runtime_error("Impossible size");
    // Declared after `archive`, so that it is closed before the archive can be.
    const std::unique_ptr<zip_file_t, decltype(&zip_fclose)> file(zip_fopen_index(archive.get(), stat.index, 0),
                                                                  zip_fclose);
    if (!file) throw std::runtime_error(zip_strerror(archive.get()));

    // The checksum is verified by the read that finds the end.
    std::string bytes(stat.size, '\0');
    char beyond = 0;
    // A file that is too short fails the first test. One that is too long gives 1 in the second,
    // and a bad checksum gives -1. An empty file passes with 0 from both.
    if (zip_fread(file.get(), bytes.data(), bytes.size()) != std::ssize(bytes) ||
        zip_fread(file.get(), &beyond, 1) != 0) {
        throw std::runtime_error("Wrong size or checksum");
    }
    return bytes;
}

std::shared_ptr<const void> AssetPackage::Load(std::string_view name, std::string_view extension, std::type_index type,
                                               Reader read, bool keep) {
    const auto entry = mOrigins.find(std::string(name).append(extension));
    const auto cache = mCache.lock();
    // A name that is not in the package gives null without a log line, as does a package whose
    // cache is gone.
    if (entry == mOrigins.end() || !cache) return nullptr;

    // The type is part of the key because one file can serve several: an .xml may be cached both
    // as its text and as a parsed template.
    const AssetCache::Key key{mName, entry->first, type};
    if (auto asset = cache->Find(key)) return asset;
    try {
        // `shared_from_this` needs a package that is owned by a shared pointer; a temporary one
        // can only be used for `Read`.
        auto asset = read({std::string(name), entry->second, Read(entry->first), shared_from_this()});
        if (!asset) throw std::runtime_error("Unreadable data");
        cache->Add(key, asset, keep);
        return asset;
    } catch (const std::exception& error) {
        // The failure itself is not cached, so the next call reads the file again, but the same
        // message is logged once.
        cache->Report(fmt::format("Cannot load \"{}\" of the package \"{}\": {}", entry->first, mName, error.what()));
        return nullptr;
    }
}

}  // namespace dusk
