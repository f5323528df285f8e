#pragma once

#include "engine/assets/TemplateAsset.h"
#include "framework/core/MonoSingleton.h"

namespace dusk {

struct AudioClip;

/// The package that holds one named asset: `PackageName("ui_", "MainUI")` is "ui_mainui".
std::string PackageName(std::string_view prefix, std::string_view name);

/// Hands out assets by package and name, and decides how long packages stay loaded. Every load is synchronous.
class ResMgr : public MonoSingleton<ResMgr> {
public:
    /// Null when the package or the asset is missing.
    template <class T>
    std::shared_ptr<T> LoadAsset(const std::string& assetBundleName, std::string_view assetName,
                                 bool permanent = false) {
        const AssetPackagePtr package = FetchAB(assetBundleName, permanent);
        return package ? package->Load<T>(assetName) : nullptr;
    }
    /// Opens a package after those that it needs. Only the first request decides whether it is permanent.
    AssetPackagePtr FetchAB(const std::string& assetBundleName, bool permanent = false);
    void LoadDependencies(const std::string& assetBundleName);
    bool IsCached(const std::string& assetBundleName) const { return mCachedAssetBundles.contains(assetBundleName); }
    /// Drops every package that is not permanent. Assets in use stay valid.
    void ClearAllCached();

    std::shared_ptr<Template> LoadUIPrefab(std::string_view name);
    /// Builds a template of content/ui. A missing one is a fault, and gives an empty handle.
    Ref<Node> InstantiateUI(std::string_view name, const Ref<Node>& parent = nullptr);
    std::shared_ptr<AudioClip> LoadAudioClip(std::string_view audioName);
    /// The scene's root. A missing scene is a fault, and gives an empty handle.
    Ref<Node> LoadScene(const std::string& assetBundleName, const std::string& assetName, bool isAdditive);
    /// An atlas is asked for once; a missing one is remembered as null.
    void RequestAtlas(const std::string& tag, const Assets::AtlasCallback& callback);

    /// The folder of the packages, as a "file://" address.
    static std::string GetStreamingAssetsPath();
    static std::string GetAssetBundlePath(std::string_view assetBundleName);
    /// Upper-case hexadecimal. None, with an error in the log, for a file that cannot be read.
    static std::optional<std::string> GetFileMD5(const std::filesystem::path& file);
    /// The bytes, in decimal. None, with an error in the log, for a file that cannot be read.
    static std::optional<std::string> GetFileSize(const std::filesystem::path& file);

private:
    struct AssetBundleHolder {
        AssetPackagePtr assetBundle;
        bool isPermanent = false;
    };

    void Init() override;
    void UnInit() override;

    std::map<std::string, AssetBundleHolder> mCachedAssetBundles;
    std::map<std::string, Assets::AtlasPtr> mCachedAtlas;
};

}  // namespace dusk
