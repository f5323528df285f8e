#pragma once

#include <map>
#include <memory>

#include "engine/platform/Platform.h"
#include "engine/render/Frame.h"
#include "engine/render/GpuImage.h"
#include "engine/render/Program.h"

namespace dusk {

/// Rasterises frames with OpenGL ES 3. It needs a current context for as long as it lives.
class Device {
public:
    Device();
    ~Device();
    Device(const Device&) = delete;
    Device& operator=(const Device&) = delete;

    /// Draws into the window. A picture higher than `maxRows` is drawn that high and scaled up.
    void Show(const Frame& frame, const Viewport& picture, int maxRows);
    std::shared_ptr<GpuImage> Render(const Frame& frame, int width, int height);
    /// Draws into an image that it keeps for the next picture, and reads it back.
    Bitmap Picture(const Frame& frame, int width, int height);
    Bitmap Read(const GpuImage& image);

    std::shared_ptr<GpuImage> CreateImage(int width, int height, GpuImage::Format format = GpuImage::Format::Rgba);
    std::shared_ptr<GpuImage> Upload(Bitmap bitmap, bool opaque);
    std::shared_ptr<GpuImage> Resize(const GpuImage& image, int width, int height);

private:
    void Prepare(const Frame& frame);
    /// A null `target` is the window.
    void Rasterise(const Frame& frame, const GpuImage* target, const Viewport& area);
    void DrawBatch(const Frame::Batch& batch, const GpuImage* target, const Viewport& area);
    const GpuImage* ImageOf(const Frame::Batch& batch);
    void UseMaterial(const Material& material);
    const Program& UseProgram(std::string_view source);
    std::shared_ptr<GpuImage> Blur(const GpuImage& image);

    void BindTarget(const GpuImage* target);
    void Copy(const GpuImage& from, const GpuImage* to, const Viewport& area);
    void DrawScreenQuad();
    GpuImage& Reuse(std::shared_ptr<GpuImage>& image, int width, int height);

    void LetDeletedGo();
    void LetScreenCopyGo(const Frame& frame);

    /// The number of images deleted, for as long as the device lives.
    std::shared_ptr<std::size_t> mDeleted = std::make_shared<std::size_t>(0);
    std::size_t mDeletedSeen = 0;
    unsigned mVertexBuffer = 0;
    unsigned mIndexBuffer = 0;
    unsigned mDrawTarget = 0;
    unsigned mReadTarget = 0;
    /// By the address of their source, which is a constant.
    std::map<const char*, Program> mPrograms;
    std::shared_ptr<GpuImage> mWhite;
    /// The frame, when it cannot go straight to the window.
    std::shared_ptr<GpuImage> mScreen;
    /// What a full-screen pass reads.
    std::shared_ptr<GpuImage> mScreenCopy;
    std::shared_ptr<GpuImage> mPicture;
    /// The target of an empty frame.
    std::shared_ptr<GpuImage> mSpeck;
};

}  // namespace dusk
