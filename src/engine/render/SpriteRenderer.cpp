/*
 * Draws a node's sprite by rebuilding a mesh around the pivot and adding it to the draw list with
 * its texture, material, colour and order. Size and pivot come from the node or else from the
 * sprite, and LocalBounds combines them into the rectangle that Draw fills.
 */
#include "engine/render/SpriteRenderer.h"

#include "engine/assets/Assets.h"
#include "engine/assets/SpriteAtlas.h"
#include "engine/render/SpriteMesh.h"
#include "engine/scene/Attributes.h"

namespace dusk {

DUSK_COMPONENT(SpriteRenderer);

void SpriteRenderer::Load(Attributes& attributes) {
    Renderer::Load(attributes);
    attributes("sprite", mSprite);
    attributes("color", color);
    attributes("mode", mode);
    attributes("flipX", flipX);
    attributes("flipY", flipY);
}

void SpriteRenderer::CopyState(const Component& original) {
    Renderer::CopyState(original);
    const auto& other = static_cast<const SpriteRenderer&>(original);
    // The copy shares the sprite. The mesh is left out because Draw rebuilds it.
    mSprite = other.mSprite;
    color = other.color;
    mode = other.mode;
    flipX = other.flipX;
    flipY = other.flipY;
}

Vec2 SpriteRenderer::Size() const {
    const Vec2 set = GetNode()->Size();
    // A node size of zero counts as unset; a sprite of 200 by 100 pixels then covers 2 by 1 units.
    return set != Vec2(0) || !mSprite ? set : mSprite->size / kPixelsPerUnit;
}

Rect SpriteRenderer::LocalBounds() const {
    const Vec2 set = GetNode()->Pivot();
    // A node pivot at the exact centre counts as unset and gives way to the sprite's.
    const Vec2 pivot = set != Vec2(0.5f) || !mSprite ? set : mSprite->pivot;
    return {-pivot * Size(), (1.f - pivot) * Size()};
}

void SpriteRenderer::Draw(DrawList& list) {
    if (!mSprite || color.a <= 0) return;
    mMesh.Clear();
    switch (mode) {
        case Mode::Simple: AddSimpleSprite(mMesh, *mSprite, LocalBounds()); break;
        case Mode::Sliced: AddSlicedSprite(mMesh, *mSprite, LocalBounds(), 1 / kPixelsPerUnit); break;
        case Mode::Tiled: AddTiledSprite(mMesh, *mSprite, LocalBounds(), 1 / kPixelsPerUnit); break;
    }
    // The bounds have the pivot at the origin, so this mirrors about the pivot, before the node's
    // own transform applies.
    const Affine flip{{flipX ? -1 : 1, 0}, {0, flipY ? -1 : 1}};
    list.Add(mMesh, GetNode()->World() * flip, {mSprite->texture, material.get(), color, sortingOrder});
}

Tween SpriteRenderer::FadeTo(float alpha, float seconds) {
    return TweenTo(this, [this] { return color.a; }, [this](float value) { color.a = value; }, alpha, seconds);
}

Tween SpriteRenderer::ColorTo(Color target, float seconds) {
    return TweenTo(this, [this] { return color; }, [this](Color value) { color = value; }, target, seconds);
}

}  // namespace dusk
