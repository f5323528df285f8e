#pragma once

#include "engine/assets/AssetPackage.h"
#include "engine/render/Sprite.h"

namespace dusk {

/// Named sprites on shared pages. An atlas does not keep its pages in memory; their sprites do.
class SpriteAtlas {
public:
    static constexpr std::string_view kAssetExtension = ".atlas";
    static std::shared_ptr<SpriteAtlas> FromAsset(AssetFile file);

    const std::string& Name() const { return mName; }
    std::vector<std::string> SpriteNames() const;
    /// Null if the atlas has no such sprite.
    SpritePtr GetSprite(std::string_view name);

private:
    struct Slot {
        std::string page;
        int left = 0;
        int top = 0;
        int width = 0;
        int height = 0;
        Vec2 size{0, 0};
        Vec2 pivot{0, 0};
        Border border;
        std::weak_ptr<Sprite> sprite;
    };

    std::string mName;
    AssetPackagePtr mPackage;
    std::map<std::string, Slot, std::less<>> mSlots;
};

/// A picture with a package of its own is stored as an atlas of one sprite. Pictures and pages go with the last sprite
/// that shows them, so that a window's backdrop leaves memory with the window.
template <>
struct AssetFormat<Sprite> {
    static constexpr std::string_view kExtension = ".picture";
    static constexpr bool kKept = false;
    static SpritePtr Read(AssetFile file);
};

template <>
struct AssetFormat<Texture> {
    static constexpr std::string_view kExtension = ".webp";
    static constexpr bool kKept = false;
    static TexturePtr Read(AssetFile file);
};

}  // namespace dusk
