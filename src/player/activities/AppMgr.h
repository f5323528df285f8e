#pragma once

#include "framework/core/MonoSingleton.h"
#include "framework/core/OrderedMap.h"
#include "player/activities/LoopGesture.h"

#include <filesystem>
#include <optional>
#include <string>

namespace dusk {

/// Matters of the whole application: the two volumes, the settings file "env.ini", and the hidden gesture that switches
/// the log on.
class AppMgr : public MonoSingleton<AppMgr> {
public:
    /// The folder of the settings file.
    const std::filesystem::path& ExtResPath() const { return mExtResPath; }
    void SetExtResPath(std::filesystem::path path);
    /// That folder as a "file://" address, once it has been set.
    const std::string& ExtAssetBundleUrl() const { return extAssetBundleUrl; }

    // From 0 to 1, and 1 at every launch. A change is noted in the settings file.
    float SFVolume() const { return mSFVolume; }
    void SetSFVolume(float volume);
    float BGMVolume() const { return mBGMVolume; }
    void SetBGMVolume(float volume);

    std::optional<std::string> GetEnvParam(const std::string& key) const;
    void SetEnvParam(const std::string& key, const std::string& value) const;

private:
    using Settings = OrderedMap<std::string, std::string>;

    void Update() override;
    Settings ReadParamFile() const;
    void WriteParamFile(const Settings& settings) const;

    std::filesystem::path mExtResPath = "ExternalAssets\\pc";
    std::string extAssetBundleUrl;
    float mSFVolume = 1;
    float mBGMVolume = 1;
    LoopGesture mGesture;
    bool mPointerHeld = false;
};

}  // namespace dusk
