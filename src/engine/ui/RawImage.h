#pragma once

#include "engine/render/Graphic.h"
#include "engine/scene/Node.h"

namespace dusk {

/// Shows a whole texture, or a part of it, in its node's rectangle; a plain box when it has none.
/// Attributes: `texture` (a picture's name), `uv` (x, y, width, height), and those of `Graphic`.
class RawImage : public Graphic {
public:
    void Load(Attributes& attributes) override;
    void CopyState(const Component& original) override;

    const TexturePtr& GetTexture() const { return mTexture; }
    void SetTexture(TexturePtr texture);
    const Rect& UvRect() const { return mUvRect; }
    void SetUvRect(const Rect& uvRect);
    /// Gives the node the size of the part that shows.
    void SetNativeSize();

    float PreferredWidth() override { return NativeSize().x; }
    float PreferredHeight() override { return NativeSize().y; }

protected:
    void BuildMesh(Mesh& mesh, const Rect& rect) override;
    TexturePtr MainTexture() const override { return mTexture; }

private:
    Vec2 NativeSize() const { return mTexture ? mTexture->Size() * mUvRect.Size() : Vec2(0); }

    TexturePtr mTexture;
    Rect mUvRect{Vec2(0), Vec2(1)};
};

}  // namespace dusk
