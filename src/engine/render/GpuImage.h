#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>

namespace dusk {

/// A texture's pixels on the graphics device, bottom row first and premultiplied.
class GpuImage {
public:
    enum class Format { Rgba, SingleChannel };

    /// `context` expires when the device goes; an image that outlives it leaves its memory to the context. While it
    /// lives, it counts the images deleted.
    GpuImage(std::weak_ptr<std::size_t> context, int width, int height, Format format, bool mipmapped);
    ~GpuImage();
    GpuImage(const GpuImage&) = delete;
    GpuImage& operator=(const GpuImage&) = delete;

    int Width() const { return mWidth; }
    int Height() const { return mHeight; }
    unsigned Id() const { return mId; }

    /// The mipmaps follow, made by the driver, when the image is first bound `shrunk`.
    void WriteRows(int firstRow, int rowCount, const std::uint8_t* pixels);
    /// All rows at once, and the mipmaps with them. Where each level halves exactly, they are the driver's own.
    void Write(const std::uint8_t* pixels);
    void Bind(int unit, bool repeat = false, bool shrunk = false) const;

    /// Made when the blur shader first draws this image, and kept.
    std::shared_ptr<GpuImage> blurred;

private:
    std::weak_ptr<std::size_t> mContext;
    int mWidth;
    int mHeight;
    Format mFormat;
    bool mMipmapped;
    /// Binding is drawing's business, and the mipmaps are its to make.
    mutable bool mMipmapsStale = false;
    unsigned mId = 0;
};

}  // namespace dusk
