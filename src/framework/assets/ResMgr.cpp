/*
 * Opens asset packages, keeps them in a cache by name and loads templates, clips, scenes and
 * atlases out of them. The loaders go through LoadAsset to FetchAB, which opens the dependencies
 * first and then the package itself. Init also makes this class the answer to the engine's atlas
 * requests, until UnInit withdraws it. Atlases have a cache of their own, which ClearAllCached
 * leaves alone.
 */
#include "framework/assets/ResMgr.h"

#include "engine/assets/SpriteAtlas.h"
#include "engine/audio/AudioClip.h"
#include "engine/core/Log.h"
#include "engine/scene/Scenes.h"
#include "engine/storage/Digest.h"
#include "engine/storage/Files.h"
#include "engine/text/Font.h"
#include "framework/core/Collections.h"
#include "framework/core/TextUtil.h"

namespace dusk {

std::string PackageName(std::string_view prefix, std::string_view name) {
    return ComUtil::ToLower(std::string(prefix).append(name));
}

void ResMgr::Init() {
    // One distance-field font draws every text, so the plain font's package is only held.
    FetchAB("font_yan_song_ti", true);
    Assets& assets = Service<Assets>();
    assets.atlasRequested = [this](const std::string& tag, const auto& answer) { RequestAtlas(tag, answer); };
    assets.atlasRegistered = [](const Assets::AtlasPtr& atlas) { Log::Debug("Registered {}.", atlas->Name()); };
    // Permanent, so that ClearAllCached keeps the package of the default font.
    Font::SetDefault(LoadAsset<Font>("font_yan_song_ti_chinese_sdf", "Yan_Song_Ti_Chinese_SDF", true));
}

// The handler captured this, so it must not outlive the manager. The atlasRegistered handler
// captures nothing and can stay.
void ResMgr::UnInit() { Service<Assets>().atlasRequested = nullptr; }

AssetPackagePtr ResMgr::FetchAB(const std::string& assetBundleName, bool permanent) {
    if (const auto cached = mCachedAssetBundles.find(assetBundleName); cached != mCachedAssetBundles.end()) {
        return cached->second.assetBundle;
    }
    // A package enters the cache after its dependencies, so the manifest must not contain a cycle:
    // two packages that need each other would recurse without end.
    LoadDependencies(assetBundleName);
    AssetPackagePtr package = Service<Assets>().OpenPackage(assetBundleName);
    // A failed opening is not cached, so the next request tries again.
    if (package) mCachedAssetBundles[assetBundleName] = {package, permanent};
    return package;
}

void ResMgr::LoadDependencies(const std::string& assetBundleName) {
    for (const std::string& needed : Service<Assets>().Manifest().GetAllDependencies(assetBundleName)) FetchAB(needed);
}

void ResMgr::ClearAllCached() {
    // The cache has to let go of its packages before ReleaseUnused looks for what nobody holds.
    UtilExtension::RemoveKeys(mCachedAssetBundles, [](const auto& entry) { return !entry.second.isPermanent; });
    Service<Assets>().ReleaseUnused();
}

std::shared_ptr<Template> ResMgr::LoadUIPrefab(std::string_view name) {
    // Just the package name is lowered: "MainUI" is looked up as "MainUI" inside "ui_mainui".
    return LoadAsset<Template>(PackageName("ui_", name), name);
}

Ref<Node> ResMgr::InstantiateUI(std::string_view name, const Ref<Node>& parent) {
    if (const auto prefab = LoadUIPrefab(name)) return prefab->Instantiate(parent);
    Log::Fault("Cannot load the template \"{}\"", name);
    return nullptr;
}

AudioClipPtr ResMgr::LoadAudioClip(std::string_view audioName) {
    return LoadAsset<AudioClip>(PackageName("uisound_", audioName), audioName);
}

Ref<Node> ResMgr::LoadScene(const std::string& assetBundleName, const std::string& assetName, bool isAdditive) {
    if (const auto scene = LoadAsset<Template>(assetBundleName, assetName)) {
        // Added or Alone is chosen by isAdditive, and the scene is registered under its asset
        // name.
        return Service<Scenes>().Load(assetName, *scene, isAdditive ? SceneMode::Added : SceneMode::Alone);
    }
    Log::Fault("Cannot load the scene \"{}\"", assetName);
    return nullptr;
}

void ResMgr::RequestAtlas(const std::string& tag, const Assets::AtlasCallback& callback) {
    // Tests for the key, not for a non-null atlas, so a failed load is stored and not repeated.
    if (!mCachedAtlas.contains(tag)) mCachedAtlas[tag] = LoadAsset<SpriteAtlas>(PackageName("atlas_", tag), tag);
    // Runs before RequestAtlas returns. SpriteManager::GetSprite depends on that, as its callback
    // writes to local variables by reference.
    callback(mCachedAtlas[tag]);
}

std::string ResMgr::GetStreamingAssetsPath() { return "file://" + Service<Assets>().Folder().string(); }

std::string ResMgr::GetAssetBundlePath(std::string_view assetBundleName) {
    return fmt::format("{}/{}", GetStreamingAssetsPath(), assetBundleName);
}

std::optional<std::string> ResMgr::GetFileMD5(const std::filesystem::path& file) {
    // The whole file is held in memory while it is hashed.
    const std::optional<std::string> bytes = ReadFile(file);
    if (!bytes) {
        Log::Error("Cannot read {}", file.string());
        return std::nullopt;
    }
    std::string digest = Md5Hex(*bytes);
    // Changes letters alone: "9f0a" becomes "9F0A". Comparisons with a lower-case digest would
    // fail.
    std::ranges::transform(digest, digest.begin(), [](char digit) { return static_cast<char>(std::toupper(digit)); });
    return digest;
}

std::optional<std::string> ResMgr::GetFileSize(const std::filesystem::path& file) {
    std::error_code error;
    // With an error code, file_size reports failure without throwing. The size means nothing until
    // the code has been checked.
    const auto size = std::filesystem::file_size(file, error);
    if (!error) return std::to_string(size);
    Log::Error("Cannot read {}: {}", file.string(), error.message());
    return std::nullopt;
}

}  // namespace dusk
