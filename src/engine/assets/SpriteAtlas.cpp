/*
 * Parses atlas descriptions and cuts sprites from their pages on demand. Each slot remembers its
 * sprite weakly, so users share one while it lives and it is made anew afterwards. Single pictures
 * go through the same parser, and textures put off decoding their pixels.
 */
#include "engine/assets/SpriteAtlas.h"

#include <webp/decode.h>

#include <iomanip>
#include <sstream>

namespace dusk {

// A line per sprite: "name" "page", its texels (left top width height), size, pivot and border (left bottom right top).
std::shared_ptr<SpriteAtlas> SpriteAtlas::FromAsset(AssetFile file) {
    auto atlas = std::make_shared<SpriteAtlas>();
    atlas->mName = std::move(file.name);
    atlas->mPackage = std::move(file.package);
    std::istringstream text(file.bytes);
    // Numbers are stored with a decimal point, which a global locale with a decimal comma would
    // misread.
    text.imbue(std::locale::classic());
    for (std::string name; text >> std::quoted(name);) {
        Slot& slot = atlas->mSlots[name];
        text >> std::quoted(slot.page) >> slot.left >> slot.top >> slot.width >> slot.height;
        text >> slot.size.x >> slot.size.y >> slot.pivot.x >> slot.pivot.y;
        text >> slot.border.left >> slot.border.bottom >> slot.border.right >> slot.border.top;
        // A name without all its fields spoils the whole atlas, and the package reports the null
        // as unreadable data. A clean end of the text stops the loop at the next name instead.
        if (!text) return nullptr;
    }
    return atlas;
}

std::vector<std::string> SpriteAtlas::SpriteNames() const {
    std::vector<std::string> names;
    names.reserve(mSlots.size());
    for (const auto& [name, slot] : mSlots) names.push_back(name);
    return names;
}

SpritePtr SpriteAtlas::GetSprite(std::string_view name) {
    const auto found = mSlots.find(name);
    if (found == mSlots.end()) return nullptr;
    Slot& slot = found->second;
    if (SpritePtr sprite = slot.sprite.lock()) return sprite;

    // Goes through the package, so that sprites of one page share its texture as long as one of
    // them lives.
    TexturePtr page = mPackage->Load<Texture>(slot.page);
    if (!page) return nullptr;
    SpritePtr sprite = Sprite::FromTexels(std::move(page), slot.left, slot.top, slot.width, slot.height);
    sprite->name = name;
    sprite->size = slot.size;
    sprite->pivot = slot.pivot;
    sprite->border = slot.border;
    slot.sprite = sprite;
    return sprite;
}

// The sprite inside must bear the name of its file, or the result is null. The atlas is dropped on
// return; from then on the package's cache is what shares the sprite.
SpritePtr AssetFormat<Sprite>::Read(AssetFile file) {
    const auto atlas = SpriteAtlas::FromAsset(std::move(file));
    return atlas ? atlas->GetSprite(atlas->Name()) : nullptr;
}

TexturePtr AssetFormat<Texture>::Read(AssetFile file) {
    WebPBitstreamFeatures header;
    if (WebPGetFeatures(reinterpret_cast<const std::uint8_t*>(file.bytes.data()), file.bytes.size(), &header) !=
        VP8_STATUS_OK) {
        return nullptr;
    }
    // Only the header has been read so far. The function takes the bytes along, since `file` is
    // gone by the time it may run.
    return Texture::Deferred(file.name, header.width, header.height, header.has_alpha == 0,
                             [bytes = std::move(file.bytes)] { return Bitmap::Decode(bytes); });
}

}  // namespace dusk
