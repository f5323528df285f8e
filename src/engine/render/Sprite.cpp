/*
 * Builds sprites that show a whole texture or a rectangle of its texels.
 */
#include "engine/render/Sprite.h"

namespace dusk {

SpritePtr Sprite::FromTexture(TexturePtr texture) {
    if (!texture) return nullptr;
    return FromTexels(texture, 0, 0, texture->Width(), texture->Height());
}

SpritePtr Sprite::FromTexels(TexturePtr texture, int left, int top, int width, int height) {
    auto sprite = std::make_shared<Sprite>();
    // Rows count down from the top, but uv runs up: in a texture 100 high, top 10 and height 30
    // give bottom 60.
    const int bottom = texture->Height() - top - height;
    sprite->name = texture->Name();
    sprite->uvMin = Vec2(left, bottom) / texture->Size();
    sprite->uvMax = Vec2(left + width, bottom + height) / texture->Size();
    sprite->size = Vec2(width, height);
    sprite->texture = std::move(texture);
    return sprite;
}

}  // namespace dusk
