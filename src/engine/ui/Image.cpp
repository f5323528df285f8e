/*
 * Turns a sprite, or a plain box, into a mesh that fits the node's rectangle. The setters only
 * store a value and mark what is out of date; `BuildMesh` then picks one way to draw from the
 * type, the borders and the fill.
 */
#include "engine/ui/Image.h"

#include "engine/assets/Assets.h"
#include "engine/scene/Attributes.h"

namespace dusk {
namespace {

/// The largest box of this shape in the middle of `rect`.
Rect FitInside(const Rect& rect, Vec2 shape) {
    // The tighter axis sets the scale. A 50x50 shape in a 200x100 box could grow 4 or 2 times; 2
    // wins, and the result is 100x100.
    const Vec2 half = shape * std::min(rect.Width() / shape.x, rect.Height() / shape.y) * 0.5f;
    return {rect.Center() - half, rect.Center() + half};
}

}  // namespace

DUSK_COMPONENT(Image);

void SetFixedSize(Node& node, Vec2 size) {
    const Vec2 position = node.LocalPosition();
    // The anchors meet where the pivot lies between them: from 0 to 1 with a pivot of 0.5, at 0.5.
    // The local position is put back at the end, so the node does not move.
    const Vec2 anchor = glm::mix(node.AnchorMin(), node.AnchorMax(), node.Pivot());
    if (node.AnchorMin() != node.AnchorMax()) node.SetAnchors(anchor, anchor);
    node.SetSize(size);
    node.SetLocalPosition(position);
}

void Image::Load(Attributes& attributes) {
    Graphic::Load(attributes);
    attributes("sprite", mSprite);
    attributes("type", mType);
    attributes("preserveAspect", mPreserveAspect);
    attributes("fillCenter", mFillCenter);
    attributes("borderScale", mBorderScale);
    attributes("fillAmount", mFillAmount);
    attributes("fillMethod", mFillMethod);
    attributes("fillReverse", mFillReverse);
    const Node& node = *GetNode();
    // Anchors that differ take a size from the parent, so there a zero `SizeDelta` does not mean
    // an empty node.
    if (node.SizeDelta() == Vec2(0) && node.AnchorMin() == node.AnchorMax()) SetNativeSize();
}

void Image::CopyState(const Component& original) {
    Graphic::CopyState(original);
    const auto& other = static_cast<const Image&>(original);
    mSprite = other.mSprite;
    mFillAmount = other.mFillAmount;
    mPreserveAspect = other.mPreserveAspect;
}

void Image::SetSprite(SpritePtr sprite) {
    if (sprite == mSprite) return;
    mSprite = std::move(sprite);
    MarkContentChanged();
}

void Image::SetNativeSize() {
    if (mSprite) SetFixedSize(*GetNode(), mSprite->size);
}

void Image::SetPreserveAspect(bool preserve) {
    mPreserveAspect = preserve;
    MarkMeshDirty();
}

void Image::SetFillAmount(float amount) {
    // A share worked out as 0 / 0 is NaN, which would pass through comparisons; it counts as
    // empty.
    mFillAmount = std::isnan(amount) ? 0 : Clamp01(amount);
    MarkMeshDirty();
}

Tween Image::FillTo(float amount, float seconds) {
    return TweenProperty(this, &Image::FillAmount, &Image::SetFillAmount, amount, seconds);
}

void Image::BuildMesh(Mesh& mesh, const Rect& rect) {
    if (rect.IsEmpty() || mFillAmount <= 0) return;
    const Sprite plain{.size = Vec2(1)};
    const Sprite& sprite = mSprite ? *mSprite : plain;
    const Border& border = sprite.border;
    const bool hasEnds = border.left + border.right > 0, hasEdges = border.top + border.bottom > 0;
    const bool sliced = mType == ImageType::Sliced && (hasEnds || hasEdges);
    Rect box = mPreserveAspect && mSprite ? FitInside(rect, sprite.size) : rect;

    // A horizontal fill narrows the box instead of cutting the mesh, so the borders stay whole at
    // both ends. A quarter of 200 hides 150, on the left when reversed.
    if (sliced && (mFillAmount >= 1 || mFillMethod == FillMethod::Horizontal)) {
        const float hidden = box.Width() * (1 - mFillAmount);
        mFillReverse ? box.min.x += hidden : box.max.x -= hidden;
        // Without top and bottom borders the ends scale with the height: a sprite 40 high in a box
        // 80 high draws them twice as large.
        AddSlicedSprite(mesh, sprite, box, hasEdges ? mBorderScale : box.Height() / sprite.size.y, mFillCenter);
    } else if (mFillAmount < 1) {
        AddFilledSprite(mesh, sprite, box, mFillMethod, mFillAmount, mFillReverse);
    } else if (mType == ImageType::Tiled && mSprite) {
        AddTiledSprite(mesh, sprite, box, mBorderScale);
    } else {
        AddSimpleSprite(mesh, sprite, box);
    }
}

}  // namespace dusk
