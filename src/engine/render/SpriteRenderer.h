#pragma once

#include <boost/describe/enum.hpp>

#include "engine/render/DrawList.h"
#include "engine/render/Sprite.h"
#include "engine/tween/Tween.h"

namespace dusk {

/// Draws a sprite in the world, its pivot on the node, at 100 pixels to the unit.
/// The node's `size` (world units) and `pivot`, once set, replace the sprite's own.
/// Attributes: `sprite`, `color`, `mode` (simple, sliced, tiled), `flipX`, `flipY`, `order`, `shader`.
class SpriteRenderer : public Renderer {
public:
    enum class Mode { Simple, Sliced, Tiled };
    BOOST_DESCRIBE_NESTED_ENUM(Mode, Simple, Sliced, Tiled)

    void Load(Attributes& attributes) override;
    void CopyState(const Component& original) override;
    void Draw(DrawList& list) override;

    const SpritePtr& GetSprite() const { return mSprite; }
    void SetSprite(SpritePtr sprite) { mSprite = std::move(sprite); }
    /// The drawn size in world units: the sprite's own until one is set.
    Vec2 Size() const;
    void SetSize(Vec2 size) { GetNode()->SetSize(size); }
    /// What it covers, in the node's own space.
    Rect LocalBounds() const;

    Tween FadeTo(float alpha, float seconds);
    Tween ColorTo(Color target, float seconds);

    Color color{1, 1, 1, 1};
    Mode mode = Mode::Simple;
    bool flipX = false;
    bool flipY = false;

private:
    SpritePtr mSprite;
    Mesh mMesh;
};

}  // namespace dusk
