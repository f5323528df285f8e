/*
 * Turns a Frame into pixels with OpenGL, in the window, in a new image or in a bitmap. Show,
 * Render and Picture first call Prepare, which makes textures and blurs, then Rasterise, which
 * fills the shared buffers once and draws the batches in turn. Rows run bottom up on the GPU, so
 * Upload and Read flip them, and Upload also premultiplies colours. Copying and blurring change
 * the bound target and other GL state, so the order of steps matters.
 */
#include "engine/render/Device.h"

#include <GLES3/gl3.h>
#include <malloc.h>

namespace dusk {
namespace {

constexpr std::string_view kPlainSource = "vec4 Shade() { return Main() * tint; }";

// Nine Gaussian taps along `_Step`, read as five by sampling between texels.
constexpr std::string_view kBlurSource = R"(
    uniform vec2 _Step;
    vec4 Pair(float offset) { return texture(_MainTex, uv + _Step * offset) + texture(_MainTex, uv - _Step * offset); }
    vec4 Shade() { return texture(_MainTex, uv) * 0.227027 + Pair(1.384615) * 0.316216 + Pair(3.230769) * 0.07027; })";

/// Blurring happens at this height whatever the picture's, so that it looks the same on every screen.
constexpr int kBlurRows = 270;
constexpr int kBlurRounds = 2;

constexpr int kOwnPagesFrom = 256 * 1024;
constexpr int kPassesHeld = 2;

Viewport WholeOf(const GpuImage& image) { return {0, 0, image.Width(), image.Height()}; }

// Swaps rows from both ends towards the middle; of three rows, only the outer two move.
void FlipRows(Bitmap& bitmap) {
    const std::ptrdiff_t stride = std::ptrdiff_t{bitmap.width} * 4;
    std::uint8_t* pixels = bitmap.pixels.data();
    std::vector<std::uint8_t> row(stride);
    for (int top = 0, bottom = bitmap.height - 1; top < bottom; ++top, --bottom) {
        std::copy_n(pixels + top * stride, stride, row.data());
        std::copy_n(pixels + bottom * stride, stride, pixels + top * stride);
        std::copy_n(row.data(), stride, pixels + bottom * stride);
    }
}

void Premultiply(Bitmap& bitmap) {
    for (std::uint8_t *pixel = bitmap.pixels.data(), *end = pixel + bitmap.pixels.size(); pixel != end; pixel += 4) {
        if (pixel[3] == 255) continue;
        // Adding 127 rounds to the nearest: 200 at alpha 128 gives (25600 + 127) / 255 = 100. This
        // must run only once on a picture, as a second run would darken it again.
        for (int i = 0; i < 3; ++i) pixel[i] = static_cast<std::uint8_t>((pixel[i] * pixel[3] + 127) / 255);
    }
}

void SetEnabled(GLenum feature, bool enabled) { enabled ? glEnable(feature) : glDisable(feature); }

const void* BufferOffset(std::size_t bytes) {
    return reinterpret_cast<const void*>(bytes);  // NOLINT(performance-no-int-to-ptr)
}

template <class T>
void FillBuffer(GLenum kind, std::span<const T> items) {
    glBufferData(kind, static_cast<GLsizeiptr>(items.size_bytes()), items.data(), GL_STREAM_DRAW);
}

void Scissor(const Rect& box, const Viewport& area) {
    const auto toPixels = [&](Vec2 point) {
        return glm::ivec2(glm::round((point + 1.0f) * 0.5f * Vec2(area.width, area.height)));
    };
    // Corners are rounded and the size taken from them, so boxes that share an edge leave no gap.
    // In an area 1920 wide, -0.5 to 0.5 becomes 480 to 1440. GL rejects negative sizes, hence the
    // zero.
    const glm::ivec2 min = toPixels(box.min), size = glm::max(toPixels(box.max) - min, 0);
    glScissor(area.x + min.x, area.y + min.y, size.x, size.y);
}

}  // namespace

Device::Device() {
    // Pictures come and go by the megabyte with each screen. Given pages of their own, they go back to the system
    // when freed, where the heap would keep their holes; the threshold would otherwise rise with each one freed.
    mallopt(M_MMAP_THRESHOLD, kOwnPagesFrom);
    glGenBuffers(1, &mVertexBuffer);
    glGenBuffers(1, &mIndexBuffer);
    glGenFramebuffers(1, &mDrawTarget);
    glGenFramebuffers(1, &mReadTarget);
    // Bound before the layout below is described, since each attribute remembers the vertex buffer
    // bound at that moment.
    glBindBuffer(GL_ARRAY_BUFFER, mVertexBuffer);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, mIndexBuffer);

    using Vertex = Frame::Vertex;
    const auto describe = [](GLuint location, GLint floats, std::size_t offset) {
        glEnableVertexAttribArray(location);
        glVertexAttribPointer(location, floats, GL_FLOAT, GL_FALSE, sizeof(Vertex), BufferOffset(offset));
    };
    describe(0, 2, offsetof(Vertex, position));
    describe(1, 2, offsetof(Vertex, uv));
    describe(2, 4, offsetof(Vertex, color));
    describe(3, 2, offsetof(Vertex, edge));

    // Fits premultiplied colours. A colour with alpha zero adds light and hides nothing, which is
    // how additive items are drawn.
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    mWhite = Upload(Bitmap::Filled(1, 1, {1, 1, 1, 1}), true);
}

Device::~Device() {
    glDeleteBuffers(1, &mVertexBuffer);
    glDeleteBuffers(1, &mIndexBuffer);
    glDeleteFramebuffers(1, &mDrawTarget);
    glDeleteFramebuffers(1, &mReadTarget);
}

// A frame goes straight to the window only if it is low enough and no batch reads the screen.
// Otherwise it is drawn to `mScreen` and stretched: a 2560 by 1440 picture with 1080 rows allowed
// is drawn at 1920 by 1080.
void Device::Show(const Frame& frame, const Viewport& picture, int maxRows) {
    // Comes before Prepare, so that a copy deleted here is already counted when LetDeletedGo
    // looks.
    LetScreenCopyGo(frame);
    Prepare(frame);
    const bool direct = picture.height <= maxRows && std::ranges::none_of(frame.batches, &Frame::Batch::readsScreen);
    if (!direct) {
        const int rows = std::min(picture.height, maxRows);
        const GpuImage& screen = Reuse(mScreen, picture.width * rows / picture.height, rows);
        Rasterise(frame, &screen, WholeOf(screen));
    }
    BindTarget(nullptr);
    glClearColor(0, 0, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT);
    if (direct) {
        Rasterise(frame, nullptr, picture);
    } else {
        Copy(*mScreen, nullptr, picture);
    }
}

std::shared_ptr<GpuImage> Device::Render(const Frame& frame, int width, int height) {
    Prepare(frame);
    std::shared_ptr<GpuImage> image = CreateImage(width, height);
    Rasterise(frame, image.get(), WholeOf(*image));
    return image;
}

Bitmap Device::Picture(const Frame& frame, int width, int height) {
    LetScreenCopyGo(frame);
    Prepare(frame);
    const GpuImage& image = Reuse(mPicture, width, height);
    Rasterise(frame, &image, WholeOf(image));
    return Read(image);
}

Bitmap Device::Read(const GpuImage& image) {
    Bitmap bitmap{image.Width(), image.Height(), {}};
    bitmap.pixels.resize(static_cast<std::size_t>(bitmap.width) * bitmap.height * 4);
    BindTarget(&image);
    glReadPixels(0, 0, bitmap.width, bitmap.height, GL_RGBA, GL_UNSIGNED_BYTE, bitmap.pixels.data());
    FlipRows(bitmap);
    return bitmap;
}

std::shared_ptr<GpuImage> Device::CreateImage(int width, int height, GpuImage::Format format) {
    return std::make_shared<GpuImage>(mDeleted, width, height, format, false);
}

// `opaque` is taken at its word: no pixel is looked at, and the colours stay as they are.
std::shared_ptr<GpuImage> Device::Upload(Bitmap bitmap, bool opaque) {
    FlipRows(bitmap);
    if (!opaque) Premultiply(bitmap);
    // Opaque pictures are backdrops and paintings, which are shown near their own size.
    auto image = std::make_shared<GpuImage>(mDeleted, bitmap.width, bitmap.height, GpuImage::Format::Rgba, !opaque);
    image->Write(bitmap.pixels.data());
    return image;
}

std::shared_ptr<GpuImage> Device::Resize(const GpuImage& image, int width, int height) {
    std::shared_ptr<GpuImage> resized = CreateImage(width, height);
    Copy(image, resized.get(), WholeOf(*resized));
    return resized;
}

// Making a texture may itself draw, as a capture or a blur does, so all are made before the frame's own drawing.
void Device::Prepare(const Frame& frame) {
    LetDeletedGo();
    for (const Frame::Batch& batch : frame.batches) {
        // Called for what it leaves behind: a resolved texture and, for a blurring shader, a
        // cached blur.
        ImageOf(batch);
        if (!batch.material) continue;
        for (const auto& [name, texture] : batch.material->Textures()) {
            if (texture) texture->Resolve(*this);
        }
    }
}

// The software rasteriser holds on to whatever its last two passes drew until it makes others. So when a screen gives
// way to the next, the memory of the old one's textures would still be held as the new one's are made, unless two
// empty passes come between.
void Device::LetDeletedGo() {
    if (*mDeleted == mDeletedSeen) return;
    BindTarget(&Reuse(mSpeck, 1, 1));
    glViewport(0, 0, 1, 1);
    for (int pass = 0; pass < kPassesHeld; ++pass) {
        glClear(GL_COLOR_BUFFER_BIT);
        glFlush();
    }
    glFinish();
    mDeletedSeen = *mDeleted;
}

// A full-screen pass is a passing effect, and its copy of the screen is as large as the screen.
void Device::LetScreenCopyGo(const Frame& frame) {
    if (std::ranges::none_of(frame.batches, &Frame::Batch::readsScreen)) mScreenCopy.reset();
}

void Device::Rasterise(const Frame& frame, const GpuImage* target, const Viewport& area) {
    BindTarget(target);
    glViewport(area.x, area.y, area.width, area.height);
    glEnable(GL_SCISSOR_TEST);
    // Clearing obeys the scissor, so it is first opened to the whole area. Outside the area the
    // window keeps the black that Show gave it.
    Scissor(kWholeScreen, area);
    glClearColor(frame.background.r, frame.background.g, frame.background.b, 1);
    glClear(GL_COLOR_BUFFER_BIT);

    // One upload serves all batches, which pick their parts by offset. Blur puts its own quad in
    // the vertex buffer, so it must not run between here and the last draw; Prepare has made the
    // blurs by then.
    FillBuffer(GL_ARRAY_BUFFER, std::span(frame.vertices));
    FillBuffer(GL_ELEMENT_ARRAY_BUFFER, std::span(frame.indices));
    for (const Frame::Batch& batch : frame.batches) DrawBatch(batch, target, area);
    // Left on, it would cut the blits and clears that come later.
    glDisable(GL_SCISSOR_TEST);
}

void Device::DrawBatch(const Frame::Batch& batch, const GpuImage* target, const Viewport& area) {
    const GpuImage* image = ImageOf(batch);
    if (batch.readsScreen) {
        // A texture can't be sampled while it is being drawn to, so the pass reads a copy. Show
        // sends such frames to an image, so `target` is not null.
        image = &Reuse(mScreenCopy, area.width, area.height);
        // The blit obeys the scissor, which still holds the previous batch's box.
        Scissor(kWholeScreen, area);
        Copy(*target, image, area);
        // Copy leaves its destination bound as the target.
        BindTarget(target);
    }
    // A texture that did not resolve drops its batch, whereas a batch with no texture is drawn
    // with white.
    if (!image) return;

    if (batch.material) {
        UseMaterial(*batch.material);
    } else {
        UseProgram(kPlainSource);
    }
    image->Bind(0, batch.texture && batch.texture->repeat, batch.shrunk);
    SetEnabled(GL_BLEND, !batch.opaque);
    Scissor(batch.scissor, area);
    glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(batch.indexCount), GL_UNSIGNED_INT,
                   BufferOffset(batch.firstIndex * sizeof(std::uint32_t)));
}

const GpuImage* Device::ImageOf(const Frame::Batch& batch) {
    if (!batch.texture) return mWhite.get();
    GpuImage* image = batch.texture->Resolve(*this);
    if (!image || !batch.material || !batch.material->GetShader().blurs) return image;
    if (!image->blurred) image->blurred = Blur(*image);
    return image->blurred.get();
}

void Device::UseMaterial(const Material& material) {
    const std::string_view source = material.GetShader().source;
    const Program& program = UseProgram(source.empty() ? kPlainSource : source);
    glUniform4f(program.Find("_Color"), material.color.r, material.color.g, material.color.b, material.color.a);

    // Materials share a program, so a parameter that this one lacks must not keep another's value.
    for (const Program::Parameter& parameter : program.Parameters()) {
        // Unit 0 holds the batch's own picture, so here it marks a parameter that is a plain
        // number.
        if (parameter.textureUnit == 0) {
            glUniform1f(parameter.location, material.GetFloat(parameter.name));
            continue;
        }
        const TexturePtr texture = material.GetTexture(parameter.name);
        const GpuImage* image = texture ? texture->Resolve(*this) : nullptr;
        (image ? image : mWhite.get())->Bind(parameter.textureUnit, texture && texture->repeat);
    }
}

const Program& Device::UseProgram(std::string_view source) {
    // Keyed by address, not text, so `source` must stay where it is. Map entries don't move, so
    // the reference holds as programs are added.
    const Program& program = mPrograms.try_emplace(source.data(), source).first->second;
    program.Use();
    return program;
}

std::shared_ptr<GpuImage> Device::Blur(const GpuImage& image) {
    const int height = std::min(image.Height(), kBlurRows);
    // A 1920 by 1080 image is blurred at 480 by 270. A very narrow one would otherwise round to
    // width zero.
    const int width = std::max(1, image.Width() * height / image.Height());
    std::shared_ptr<GpuImage> from = Resize(image, width, height), to = CreateImage(width, height);

    const Program& program = UseProgram(kBlurSource);
    glDisable(GL_BLEND);
    glViewport(0, 0, width, height);
    for (int pass = 0; pass < 2 * kBlurRounds; ++pass) {
        const Vec2 step = (pass % 2 == 0 ? Vec2(1, 0) : Vec2(0, 1)) / Vec2(width, height);
        glUniform2f(program.Find("_Step"), step.x, step.y);
        BindTarget(to.get());
        from->Bind(0);
        DrawScreenQuad();
        // What was just drawn is the next pass's source and, after the last pass, the result.
        std::swap(from, to);
    }
    return from;
}

void Device::BindTarget(const GpuImage* target) {
    // Binds for both drawing and reading, which Read depends on. One framebuffer serves all
    // images, by attaching each in turn.
    glBindFramebuffer(GL_FRAMEBUFFER, target ? mDrawTarget : 0);
    if (target) glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, target->Id(), 0);
}

void Device::Copy(const GpuImage& from, const GpuImage* to, const Viewport& area) {
    BindTarget(to);
    // Must follow BindTarget, which sets the read side as well. Afterwards `to` is still the draw
    // target, so callers bind their own again.
    glBindFramebuffer(GL_READ_FRAMEBUFFER, mReadTarget);
    glFramebufferTexture2D(GL_READ_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, from.Id(), 0);
    glBlitFramebuffer(0, 0, from.Width(), from.Height(), area.x, area.y, area.x + area.width, area.y + area.height,
                      GL_COLOR_BUFFER_BIT, GL_LINEAR);
}

// Overwrites whatever vertices the shared buffer held. The corners go round the edge in order, as
// a fan needs.
void Device::DrawScreenQuad() {
    const auto corner = [](float x, float y) {
        return Frame::Vertex{Vec2(x, y) * 2.0f - 1.0f, {x, y}, {1, 1, 1, 1}, {}};
    };
    const std::array corners{corner(0, 0), corner(0, 1), corner(1, 1), corner(1, 0)};
    FillBuffer<Frame::Vertex>(GL_ARRAY_BUFFER, corners);
    glDrawArrays(GL_TRIANGLE_FAN, 0, corners.size());
}

GpuImage& Device::Reuse(std::shared_ptr<GpuImage>& image, int width, int height) {
    // A change of size replaces the image, so a reference from an earlier call may then be dead.
    if (!image || image->Width() != width || image->Height() != height) image = CreateImage(width, height);
    return *image;
}

}  // namespace dusk
