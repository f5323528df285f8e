#pragma once

#include "engine/assets/AssetManifest.h"
#include "engine/assets/AssetPackage.h"
#include "engine/assets/TextAsset.h"
#include "engine/core/Services.h"

namespace dusk {

struct Sprite;
class SpriteAtlas;

/// The way to all packed content: `Service<Assets>()`. Loading is synchronous and needs no display or sound device.
/// Whatever is missing or damaged gives null, and one log line that names it.
/// To load a `Texture` or `SpriteAtlas`, also include SpriteAtlas.h; for a `Template`, TemplateAsset.h.
class Assets {
public:
    using AtlasPtr = std::shared_ptr<SpriteAtlas>;
    using AtlasCallback = std::function<void(AtlasPtr)>;

    /// Reads from the platform's package folder.
    Assets();
    explicit Assets(std::filesystem::path folder);

    /// Adds a folder of packages that is searched before the others: fixtures on top of the game's content.
    void AddFolder(std::filesystem::path folder);
    const std::filesystem::path& Folder() const { return mFolders.front(); }
    /// Read on first use; empty if it is missing.
    const AssetManifest& Manifest();

    /// Null also for a name that would lead out of the package folder.
    AssetPackagePtr OpenPackage(const std::string& name);
    /// Whether the package's file exists: for content that is optional. Logs nothing.
    bool HasPackage(const std::string& name) const;

    /// An asset by its bare name, from whichever package holds it.
    template <class T>
    std::shared_ptr<T> Find(std::string_view name) {
        if constexpr (std::is_same_v<std::remove_const_t<T>, Sprite>) {
            return FindSprite(name);
        } else {
            const AssetPackagePtr package = PackageOf(name, AssetFormat<std::remove_const_t<T>>::kExtension);
            return package ? package->Load<T>(name) : nullptr;
        }
    }
    /// A sprite of an atlas, or else a picture, or else an item.
    std::shared_ptr<Sprite> FindSprite(std::string_view name);

    /// Whether `Find` knows the name. Loads and logs nothing.
    template <class T>
    bool Has(std::string_view name) {
        if constexpr (std::is_same_v<std::remove_const_t<T>, Sprite>) {
            return HasSprite(name);
        } else {
            return HasFile(name, AssetFormat<std::remove_const_t<T>>::kExtension);
        }
    }
    bool HasSprite(std::string_view name);
    /// The names of all assets with an extension, such as ".xml".
    std::vector<std::string> Names(std::string_view extension);

    /// Frees the packages and assets that nobody else holds. Those in use stay valid and stay shared.
    void ReleaseUnused();

    /// If set, is asked for an atlas by its tag when one of its sprites is needed, and answers at once.
    std::function<void(const std::string& tag, const AtlasCallback& answer)> atlasRequested;
    /// Told of each atlas when its first sprite is needed.
    std::function<void(const AtlasPtr&)> atlasRegistered;

private:
    std::optional<std::filesystem::path> Locate(const std::string& package) const;
    bool HasFile(std::string_view name, std::string_view extension);
    AssetPackagePtr PackageOf(std::string_view name, std::string_view extension);
    AtlasPtr BindAtlas(const std::string& tag);

    std::vector<std::filesystem::path> mFolders;
    std::optional<AssetManifest> mManifest;
    std::shared_ptr<AssetCache> mCache;
    std::map<std::string, AssetPackagePtr> mPackages;
    std::map<std::string, AtlasPtr> mBoundAtlases;
};

/// Lets a component read any asset by name: `attributes("sprite", mSprite)`. An empty name means none.
/// A known asset that cannot be loaded leaves it null without a complaint: its damaged package was reported.
template <class T>
bool ParseAttribute(std::string_view name, std::shared_ptr<T>& asset) {
    auto& assets = Service<Assets>();
    const bool known = assets.Has<T>(name);
    asset = known ? assets.Find<T>(name) : nullptr;
    return known || name.empty();
}

}  // namespace dusk
