#pragma once

#include "engine/render/Graphic.h"
#include "engine/render/SpriteMesh.h"
#include "engine/scene/Node.h"

namespace dusk {

/// `Sliced` is the default, and for a sprite without a border it is the same as `Simple`.
BOOST_DEFINE_ENUM_CLASS(ImageType, Simple, Sliced, Tiled)

/// Shows a sprite in its node's rectangle, or a plain box when it has none. A node without a size takes the sprite's.
/// A sprite with only left and right borders keeps the shape of its ends at any height.
///
/// Attributes: `sprite`, `type`, `preserveAspect`, `fillCenter`, `borderScale`, `fillAmount`, `fillMethod`
/// (Horizontal, Vertical, Radial), `fillReverse`, and those of `Graphic`.
class Image : public Graphic {
public:
    void Load(Attributes& attributes) override;
    void CopyState(const Component& original) override;

    const SpritePtr& GetSprite() const { return mSprite; }
    void SetSprite(SpritePtr sprite);
    /// Gives the node the sprite's own size.
    void SetNativeSize();
    void SetPreserveAspect(bool preserve);

    /// The share that shows, from 0 to 1.
    float FillAmount() const { return mFillAmount; }
    void SetFillAmount(float amount);
    Tween FillTo(float amount, float seconds);

    float PreferredWidth() override { return mSprite ? mSprite->size.x : 0; }
    float PreferredHeight() override { return mSprite ? mSprite->size.y : 0; }

protected:
    void BuildMesh(Mesh& mesh, const Rect& rect) override;
    TexturePtr MainTexture() const override { return mSprite ? mSprite->texture : nullptr; }

private:
    SpritePtr mSprite;
    ImageType mType = ImageType::Sliced;
    FillMethod mFillMethod = FillMethod::Horizontal;
    float mFillAmount = 1;
    float mBorderScale = 1;
    bool mFillReverse = false;
    bool mFillCenter = true;
    bool mPreserveAspect = false;
};

/// Gives a node this size, and stops it stretching with its parent.
void SetFixedSize(Node& node, Vec2 size);

}  // namespace dusk
