#include "engine/render/GpuImage.h"

#include <GLES3/gl3.h>

#include <vector>

namespace dusk {
namespace {

/// Smaller levels would bleed across the gutters of an atlas.
constexpr int kMipLevels = 3;

/// The level below, each texel the mean of four: pairs along a row first, each mean rounded half up, as the software
/// rasteriser's own mipmaps are.
std::vector<std::uint8_t> Halve(const std::uint8_t* pixels, int width, int height) {
    const int halfWidth = width / 2, halfHeight = height / 2;
    const std::ptrdiff_t stride = std::ptrdiff_t{width} * 4;
    std::vector<std::uint8_t> half(static_cast<std::size_t>(halfWidth) * halfHeight * 4);
    const auto mean = [](unsigned a, unsigned b) { return (a + b + 1) >> 1; };
    std::uint8_t* out = half.data();
    for (int y = 0; y < halfHeight; ++y) {
        const std::uint8_t* lower = pixels + 2 * y * stride;
        const std::uint8_t* upper = lower + stride;
        for (int x = 0; x < halfWidth * 8; x += 8) {
            for (int channel = x; channel < x + 4; ++channel) {
                *out++ = static_cast<std::uint8_t>(
                    mean(mean(lower[channel], lower[channel + 4]), mean(upper[channel], upper[channel + 4])));
            }
        }
    }
    return half;
}

}  // namespace

GpuImage::GpuImage(std::weak_ptr<std::size_t> context, int width, int height, Format format, bool mipmapped)
    : mContext(std::move(context)),
      mWidth(width),
      mHeight(height),
      mFormat(format),
      mMipmapped(mipmapped && std::min(width, height) >= 1 << kMipLevels) {
    glGenTextures(1, &mId);
    Bind(0);
    glTexStorage2D(GL_TEXTURE_2D, mMipmapped ? kMipLevels : 1, format == Format::Rgba ? GL_RGBA8 : GL_R8, width,
                   height);
}

GpuImage::~GpuImage() {
    if (const auto deleted = mContext.lock()) {
        glDeleteTextures(1, &mId);
        ++*deleted;
    }
}

void GpuImage::WriteRows(int firstRow, int rowCount, const std::uint8_t* pixels) {
    Bind(0);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexSubImage2D(GL_TEXTURE_2D, 0, 0, firstRow, mWidth, rowCount, mFormat == Format::Rgba ? GL_RGBA : GL_RED,
                    GL_UNSIGNED_BYTE, pixels);
    mMipmapsStale = mMipmapped;
}

// The software rasteriser makes mipmaps by drawing, with a shader that it compiles anew for each kind of size (some
// 150 ms here), and over a run it holds some 80 MB more for them. So every level of a whole picture is made here, in a
// few milliseconds; where a side is odd, its last row or column is left out of the level below.
void GpuImage::Write(const std::uint8_t* pixels) {
    if (!mMipmapped || mFormat != Format::Rgba) {
        WriteRows(0, mHeight, pixels);
        return;
    }
    Bind(0);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, mWidth, mHeight, GL_RGBA, GL_UNSIGNED_BYTE, pixels);
    std::vector<std::uint8_t> level;
    for (int index = 1, width = mWidth, height = mHeight; index < kMipLevels; ++index, width /= 2, height /= 2) {
        level = Halve(index == 1 ? pixels : level.data(), width, height);
        glTexSubImage2D(GL_TEXTURE_2D, index, 0, 0, width / 2, height / 2, GL_RGBA, GL_UNSIGNED_BYTE, level.data());
    }
    mMipmapsStale = false;
}

void GpuImage::Bind(int unit, bool repeat, bool shrunk) const {
    glActiveTexture(GL_TEXTURE0 + unit);
    glBindTexture(GL_TEXTURE_2D, mId);
    if (shrunk && mMipmapsStale) {
        glGenerateMipmap(GL_TEXTURE_2D);
        mMipmapsStale = false;
    }
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, shrunk && mMipmapped ? GL_LINEAR_MIPMAP_NEAREST : GL_LINEAR);
    for (GLenum axis : {GL_TEXTURE_WRAP_S, GL_TEXTURE_WRAP_T}) {
        glTexParameteri(GL_TEXTURE_2D, axis, repeat ? GL_REPEAT : GL_CLAMP_TO_EDGE);
    }
}

}  // namespace dusk
