/*
 * Makes textures whose pixels reach the graphics device on first use. The factories wrap that work
 * in a source function, which Resolve runs once, keeping the image for later calls. Bitmaps go
 * through Deferred, while Resized resolves another texture first and scales its image.
 */
#include "engine/render/Texture.h"

#include "engine/core/Log.h"
#include "engine/render/Device.h"

namespace dusk {

Texture::Texture(std::string name, int width, int height, bool opaque, Source source)
    : mName(std::move(name)), mWidth(width), mHeight(height), mOpaque(opaque), mSource(std::move(source)) {}

TexturePtr Texture::FromBitmap(Bitmap bitmap) {
    // These must be read before the bitmap moves into the closure, which gives it away in its
    // single call.
    const int width = bitmap.width, height = bitmap.height;
    const bool opaque = bitmap.IsOpaque();
    return Deferred("", width, height, opaque, [bitmap = std::move(bitmap)]() mutable { return std::move(bitmap); });
}

TexturePtr Texture::Solid(Color color) { return FromBitmap(Bitmap::Filled(1, 1, color)); }

TexturePtr Texture::Decode(std::string_view bytes) {
    std::optional<Bitmap> bitmap = Bitmap::Decode(bytes);
    return bitmap ? FromBitmap(std::move(*bitmap)) : nullptr;
}

TexturePtr Texture::Deferred(std::string name, int width, int height, bool opaque,
                             std::function<std::optional<Bitmap>()> load) {
    Source source = [name, opaque, load = std::move(load)](Device& device) -> std::shared_ptr<GpuImage> {
        if (std::optional<Bitmap> bitmap = load()) return device.Upload(std::move(*bitmap), opaque);
        Log::Error("The picture '{}' cannot be decoded", name);
        return nullptr;
    };
    return std::make_shared<Texture>(std::move(name), width, height, opaque, std::move(source));
}

TexturePtr Texture::Resized(TexturePtr texture, int width, int height) {
    if (!texture) return nullptr;
    width = std::max(width, 1);
    height = std::max(height, 1);
    // The closure holds the original texture, which therefore lives at least until this one is
    // resolved.
    Source source = [=](Device& device) -> std::shared_ptr<GpuImage> {
        GpuImage* original = texture->Resolve(device);
        return original ? device.Resize(*original, width, height) : nullptr;
    };
    return std::make_shared<Texture>(texture->Name(), width, height, texture->IsOpaque(), std::move(source));
}

GpuImage* Texture::Resolve(Device& device) {
    // The source is emptied before it runs, so a failed one is not tried again, and whatever it
    // captured is released once the call is over.
    if (mSource) mImage = std::exchange(mSource, nullptr)(device);
    if (mImage && refresh) refresh(*mImage);
    return mImage.get();
}

}  // namespace dusk
