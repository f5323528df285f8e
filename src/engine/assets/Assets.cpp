/*
 * Finds content by bare name: the merged manifest names the package, the folders are searched for
 * its file, and the opened package loads the asset. Open packages and bound atlases are remembered
 * here, while loaded assets live in the cache that all packages share. Sprites take a path of
 * their own, through the atlas that the manifest names for them. Adding a folder resets what was
 * derived from the old list, so that the next lookup sees the new one.
 */
#include "engine/assets/Assets.h"

#include <fmt/core.h>

#include <algorithm>

#include "engine/assets/AssetCache.h"
#include "engine/assets/SpriteAtlas.h"
#include "engine/platform/Platform.h"

namespace dusk {

namespace {

// Compares whole path parts: "ui/Main" and "a..b" pass, while "../Main" and "/Main" do not. A null
// character is refused because the system would end the path there.
bool StaysInsideFolder(const std::string& name) {
    const std::filesystem::path path(name);
    return !name.empty() && name.find('\0') == std::string::npos && !path.has_root_path() &&
           std::none_of(path.begin(), path.end(), [](const auto& part) { return part == ".."; });
}

}  // namespace

Assets::Assets() : Assets(Platform::Current().PackageFolder()) {}

Assets::Assets(std::filesystem::path folder) : mFolders{std::move(folder)}, mCache(std::make_shared<AssetCache>()) {}

void Assets::AddFolder(std::filesystem::path folder) {
    mFolders.push_back(std::move(folder));
    mManifest.reset();
    mBoundAtlases.clear();
    ReleaseUnused();
}

const AssetManifest& Assets::Manifest() {
    if (mManifest) return *mManifest;
    // Set before anything is read, so a manifest that fails is not tried again until a folder is
    // added; the other folders still count.
    AssetManifest& manifest = mManifest.emplace();
    for (const auto& folder : mFolders) {
        const auto file = folder / AssetManifest::kPackage;
        try {
            // Merging from the first folder to the last lets later ones win, which must agree with
            // the backward search in `Locate`. `Read` does without a cache, so none is given.
            manifest.Merge(AssetPackage(AssetManifest::kPackage, file, {}).Read(AssetManifest::kFile));
        } catch (const std::exception& error) {
            mCache->Report(fmt::format("Cannot read the manifest {}: {}", file.string(), error.what()));
        }
    }
    return manifest;
}

std::optional<std::filesystem::path> Assets::Locate(const std::string& package) const {
    if (!StaysInsideFolder(package)) return std::nullopt;
    for (auto folder = mFolders.rbegin(); folder != mFolders.rend(); ++folder) {
        std::error_code error;
        // With the error code, a folder that cannot be examined counts as not having the package,
        // rather than throwing.
        if (std::filesystem::is_regular_file(*folder / package, error)) return *folder / package;
    }
    return std::nullopt;
}

bool Assets::HasPackage(const std::string& name) const { return Locate(name).has_value(); }

AssetPackagePtr Assets::OpenPackage(const std::string& name) {
    if (const auto open = mPackages.find(name); open != mPackages.end()) return open->second;
    try {
        const auto file = Locate(name);
        if (!file) throw std::runtime_error("No such package");
        // Only success is remembered; a package that failed is looked for again on the next call.
        return mPackages.emplace(name, std::make_shared<AssetPackage>(name, *file, mCache)).first->second;
    } catch (const std::exception& error) {
        mCache->Report(fmt::format("Cannot open the package \"{}\": {}", name, error.what()));
        return nullptr;
    }
}

bool Assets::HasFile(std::string_view name, std::string_view extension) {
    return Manifest().packageOfFile.contains(std::string(name).append(extension));
}

bool Assets::HasSprite(std::string_view name) {
    return Manifest().atlasOfSprite.contains(name) || HasFile(name, AssetFormat<Sprite>::kExtension);
}

std::vector<std::string> Assets::Names(std::string_view extension) {
    std::vector<std::string> names;
    for (const auto& [file, package] : Manifest().packageOfFile) {
        // "MainUI.xml" with ".xml" gives "MainUI". The names come in the order of the map, sorted
        // by file name.
        if (file.ends_with(extension)) names.push_back(file.substr(0, file.size() - extension.size()));
    }
    return names;
}

AssetPackagePtr Assets::PackageOf(std::string_view name, std::string_view extension) {
    const auto& packages = Manifest().packageOfFile;
    const auto found = packages.find(std::string(name).append(extension));
    if (found != packages.end()) return OpenPackage(found->second);
    mCache->Report(fmt::format("No package holds \"{}\" ({})", name, extension));
    return nullptr;
}

SpritePtr Assets::FindSprite(std::string_view name) {
    const auto& atlases = Manifest().atlasOfSprite;
    if (const auto found = atlases.find(name); found != atlases.end()) {
        const AtlasPtr atlas = BindAtlas(found->second);
        // A sprite listed under an atlas is not looked for as a picture if that atlas fails.
        return atlas ? atlas->GetSprite(name) : nullptr;
    }
    const AssetPackagePtr package = PackageOf(name, AssetFormat<Sprite>::kExtension);
    return package ? package->Load<Sprite>(name) : nullptr;
}

Assets::AtlasPtr Assets::BindAtlas(const std::string& tag) {
    // References into a map survive later insertions, so the callback below may write through this
    // one. It must do so before `atlasRequested` returns, since the result is used right after. An
    // entry left null is tried again next time.
    AtlasPtr& atlas = mBoundAtlases[tag];
    if (atlas) return atlas;
    if (atlasRequested) {
        atlasRequested(tag, [&atlas](AtlasPtr answer) { atlas = std::move(answer); });
    } else {
        atlas = Find<SpriteAtlas>(tag);
    }
    // Reached once per bound atlas, as later calls return early, until `AddFolder` clears the
    // bindings.
    if (atlas && atlasRegistered) atlasRegistered(atlas);
    return atlas;
}

// Bound atlases are left alone. A package still held elsewhere may be opened a second time, yet
// its assets stay shared, because the cache goes by the package's name and not by the object.
void Assets::ReleaseUnused() {
    mPackages.clear();
    mCache->Release();
}

}  // namespace dusk
