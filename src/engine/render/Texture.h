#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/render/Bitmap.h"

namespace dusk {

class Device;
class GpuImage;
class Texture;
using TexturePtr = std::shared_ptr<Texture>;

/// A picture to draw with. Its pixels are made at the first draw, so a game that draws nothing never pays for them.
/// Texture coordinates run from (0, 0) at the lower left to (1, 1) at the upper right.
class Texture {
public:
    /// Produces the picture on the graphics device; null if that fails.
    using Source = std::function<std::shared_ptr<GpuImage>(Device&)>;

    static TexturePtr FromBitmap(Bitmap bitmap);
    static TexturePtr Solid(Color color);
    /// Decodes at once; null if the bytes are no picture.
    static TexturePtr Decode(std::string_view bytes);
    /// Calls `load` at the first draw. If it gives nothing, the name is logged once and the texture draws nothing.
    /// An `opaque` texture is drawn unblended, and hides whatever it covers.
    static TexturePtr Deferred(std::string name, int width, int height, bool opaque,
                               std::function<std::optional<Bitmap>()> load);
    static TexturePtr Resized(TexturePtr texture, int width, int height);

    Texture(std::string name, int width, int height, bool opaque, Source source);

    const std::string& Name() const { return mName; }
    int Width() const { return mWidth; }
    int Height() const { return mHeight; }
    Vec2 Size() const { return {mWidth, mHeight}; }
    bool IsOpaque() const { return mOpaque; }

    /// For the device: the picture as it holds it, or null.
    GpuImage* Resolve(Device& device);

    /// Coordinates outside 0..1 wrap around instead of clamping.
    bool repeat = false;
    /// Set for a texture that changes: brings the device's copy up to date before each use.
    std::function<void(GpuImage&)> refresh;

private:
    std::string mName;
    int mWidth;
    int mHeight;
    bool mOpaque;
    Source mSource;
    std::shared_ptr<GpuImage> mImage;
};

}  // namespace dusk
