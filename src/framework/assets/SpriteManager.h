#pragma once

#include "engine/assets/AssetPackage.h"
#include "framework/core/MonoSingleton.h"

#include <set>
#include <string>

namespace dusk {

struct Sprite;

/// Which atlas holds each sprite. Stored as "sprite#atlas,sprite#atlas".
struct AssetsRecoders {
    static constexpr std::string_view kAssetExtension = ".txt";
    static std::shared_ptr<AssetsRecoders> FromAsset(AssetFile file);

    void OnBeforeSerialize();
    /// Skips whatever is not a pair. Of two pairs for one sprite, the first wins.
    void OnAfterDeserialize();

    std::string data;
    std::map<std::string, std::string, std::less<>> spriteToAtlas;
};

/// Finds the sprites of all atlases by name alone.
class SpriteManager : public MonoSingleton<SpriteManager> {
public:
    bool IsLoaded() const { return mSprite2atlas != nullptr; }
    /// Null for an unknown name, which is logged once, and for a sprite of an atlas that cannot be loaded.
    std::shared_ptr<Sprite> GetSprite(std::string_view spriteName);

private:
    void Init() override;

    std::shared_ptr<AssetsRecoders> mSprite2atlas;
    std::set<std::string, std::less<>> mReported;
};

}  // namespace dusk
