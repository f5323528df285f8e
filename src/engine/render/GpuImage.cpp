#include "engine/render/GpuImage.h"

#include <GLES3/gl3.h>

namespace dusk {
namespace {

/// Smaller levels would bleed across the gutters of an atlas.
constexpr int kMipLevels = 3;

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
    if (mMipmapped) glGenerateMipmap(GL_TEXTURE_2D);
}

void GpuImage::Bind(int unit, bool repeat, bool shrunk) const {
    glActiveTexture(GL_TEXTURE0 + unit);
    glBindTexture(GL_TEXTURE_2D, mId);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, shrunk && mMipmapped ? GL_LINEAR_MIPMAP_NEAREST : GL_LINEAR);
    for (GLenum axis : {GL_TEXTURE_WRAP_S, GL_TEXTURE_WRAP_T}) {
        glTexParameteri(GL_TEXTURE_2D, axis, repeat ? GL_REPEAT : GL_CLAMP_TO_EDGE);
    }
}

}  // namespace dusk
