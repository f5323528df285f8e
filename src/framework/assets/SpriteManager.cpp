/*
 * Finds a sprite by looking up its atlas in a text table and asking ResMgr for that atlas.
 * AssetsRecoders turns the table's text into a map and back, and SpriteManager loads it once in
 * Init. Without the table, GetSprite finds nothing and logs each name once.
 */
#include "framework/assets/SpriteManager.h"

#include "engine/assets/SpriteAtlas.h"
#include "engine/core/Log.h"
#include "framework/assets/ResMgr.h"

#include <sstream>

namespace dusk {

std::shared_ptr<AssetsRecoders> AssetsRecoders::FromAsset(AssetFile file) {
    auto recoders = std::make_shared<AssetsRecoders>();
    recoders->data = std::move(file.bytes);
    recoders->OnAfterDeserialize();
    return recoders;
}

void AssetsRecoders::OnBeforeSerialize() {
    data.clear();
    for (const auto& [sprite, atlas] : spriteToAtlas) {
        // The comma goes before every pair but the first, giving "a#x,b#y". This relies on data
        // having been cleared.
        data += fmt::format("{}{}#{}", data.empty() ? "" : ",", sprite, atlas);
    }
}

void AssetsRecoders::OnAfterDeserialize() {
    spriteToAtlas.clear();
    std::istringstream pairs(data);
    for (std::string pair; std::getline(pairs, pair, ',');) {
        // Exactly one mark makes a pair: "a#x,b,c#y#z" yields a alone. The find below therefore
        // always succeeds.
        if (std::ranges::count(pair, '#') != 1) continue;
        const size_t mark = pair.find('#');
        spriteToAtlas.try_emplace(pair.substr(0, mark), pair.substr(mark + 1));
    }
}

void SpriteManager::Init() {
    mSprite2atlas = ResMgr::Instance().LoadAsset<AssetsRecoders>("sobjs_sprites2atlas", "Sprites2Atlas");
}

SpritePtr SpriteManager::GetSprite(std::string_view spriteName) {
    SpritePtr sprite;
    bool atlasLost = false;
    if (mSprite2atlas) {
        const auto& atlases = mSprite2atlas->spriteToAtlas;
        if (const auto found = atlases.find(spriteName); found != atlases.end()) {
            // The callback has run by the time RequestAtlas returns, so capturing locals by
            // reference works and sprite can be read below.
            ResMgr::Instance().RequestAtlas(found->second, [&](const Assets::AtlasPtr& atlas) {
                if (atlas) sprite = atlas->GetSprite(spriteName);
                atlasLost = !atlas;
            });
        }
    }
    // An atlas that could not be loaded was reported with its package; each of its sprites need not be.
    if (!sprite && !atlasLost && mReported.emplace(spriteName).second) {
        Log::Error("SpriteManager.GetSprite: no atlas holds \"{}\"", spriteName);
    }
    return sprite;
}

}  // namespace dusk
