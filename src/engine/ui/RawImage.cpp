/*
 * Draws a single quad over the node's rectangle, from a texture and the UV rectangle to show of
 * it.
 */
#include "engine/ui/RawImage.h"

#include "engine/assets/Assets.h"
#include "engine/scene/Attributes.h"
#include "engine/ui/Image.h"

namespace dusk {

DUSK_COMPONENT(RawImage);

void RawImage::Load(Attributes& attributes) {
    Graphic::Load(attributes);
    if (SpritePtr picture; attributes("texture", picture) && picture) {
        mTexture = picture->texture;
        mUvRect = {picture->uvMin, picture->uvMax};
    }
    // Read after the texture, so it replaces the picture's own UVs. Position and size become
    // corners: (0.5, 0, 0.5, 1) gives (0.5, 0) to (1, 1), the right half.
    if (Vec4 uv; attributes("uv", uv)) mUvRect = {{uv.x, uv.y}, {uv.x + uv.z, uv.y + uv.w}};
}

void RawImage::CopyState(const Component& original) {
    Graphic::CopyState(original);
    const auto& other = static_cast<const RawImage&>(original);
    mTexture = other.mTexture;
    mUvRect = other.mUvRect;
}

void RawImage::SetTexture(TexturePtr texture) {
    mTexture = std::move(texture);
    MarkContentChanged();
}

void RawImage::SetUvRect(const Rect& uvRect) {
    mUvRect = uvRect;
    MarkMeshDirty();
}

void RawImage::SetNativeSize() {
    // Without a texture the native size is zero, which would collapse the node.
    if (mTexture) SetFixedSize(*GetNode(), NativeSize());
}

void RawImage::BuildMesh(Mesh& mesh, const Rect& rect) { mesh.AddQuad(rect.min, rect.max, mUvRect.min, mUvRect.max); }

}  // namespace dusk
