/*
 * Reads the measures of an SVG, draws it with librsvg and cairo, and converts between texels and
 * WebP. `PictureInfo` comes first, as it checks the size that `Rasterise` allocates and scales to.
 * Cairo draws straight into the raster's memory with premultiplied alpha, which is then undone, so
 * that a finished `Raster` has straight alpha as libwebp expects. Failures are thrown, those of a
 * source with its origin in front.
 */
#include "pack/Raster.h"

#include <librsvg/rsvg.h>
#include <webp/decode.h>
#include <webp/encode.h>

#include <bit>
#include <cmath>
#include <pugixml.hpp>
#include <sstream>

namespace dusk::pack {

namespace {

constexpr float kLargestSide = 4096;
constexpr float kCloseQuality = 90;

template <std::size_t Count>
void ReadNumbers(const Source& svg, pugi::xml_attribute attribute, std::array<float, Count>& numbers) {
    // A missing attribute keeps the value that the caller has set. One that is there needs at
    // least `Count` numbers parted by white space; further text is ignored.
    if (!attribute) return;
    std::istringstream text(attribute.value());
    for (float& number : numbers) text >> number;
    if (!text) svg.Fail(std::string(attribute.name()) + " needs " + std::to_string(Count) + " numbers");
}

std::uint32_t Unpremultiply(std::uint32_t texel) {
    const std::uint32_t alpha = texel >> 24;
    if (alpha == 0 || alpha == 255) return texel;
    const auto channel = [&](int shift) {
        // Half of alpha is added to round to the nearest: a channel of 64 under alpha 128 gives
        // (16320 + 64) / 128 = 128. The cap keeps a channel larger than alpha from spilling into
        // its neighbour. Alpha 0 has returned above, as it would divide by zero.
        return std::min(255U, (((texel >> shift) & 255) * 255 + alpha / 2) / alpha) << shift;
    };
    return (alpha << 24) | channel(16) | channel(8) | channel(0);
}

}  // namespace

PictureInfo::PictureInfo(const Source& svg) {
    pugi::xml_document document;
    if (const auto result = document.load_buffer(svg.bytes.data(), svg.bytes.size()); !result)
        svg.Fail(result.description());
    if (document.select_node("//feDropShadow")) svg.Fail("feDropShadow is not drawn; use blur, offset and merge");

    // Without an <svg> root the node is empty and its attributes read as 0, which `texels` below
    // rejects.
    const pugi::xml_node root = document.child("svg");
    size = {root.attribute("width").as_float(), root.attribute("height").as_float()};
    // The centre is the default, so it has to be set before `data-pivot` is read over it.
    pivot = {size[0] / 2, size[1] / 2};
    ReadNumbers(svg, root.attribute("data-pivot"), pivot);
    ReadNumbers(svg, root.attribute("data-border"), border);

    const float density = root.attribute("data-density").as_float(1);
    const auto texels = [&](float pixels) {
        // Rounds up, so 33 pixels at density 1.5 give 50 texels. The range is checked before the
        // cast, since casting NaN or a huge float to int is undefined.
        const float count = std::ceil(pixels * density);
        if (std::isnan(count) || count < 1 || count > kLargestSide) {
            svg.Fail("width and height must give 1 to 4096 texels; see data-density");
        }
        return static_cast<int>(count);
    };
    texelWidth = texels(size[0]);
    texelHeight = texels(size[1]);
}

Raster Rasterise(const Source& svg, const PictureInfo& info) {
    Raster raster(info.texelWidth, info.texelHeight);
    GError* error = nullptr;
    RsvgHandle* handle =
        rsvg_handle_new_from_data(reinterpret_cast<const guint8*>(svg.bytes.data()), svg.bytes.size(), &error);
    if (handle != nullptr) {
        cairo_surface_t* surface =
            cairo_image_surface_create_for_data(reinterpret_cast<unsigned char*>(raster.texels.data()),
                                                CAIRO_FORMAT_ARGB32, raster.width, raster.height, raster.width * 4);
        cairo_t* canvas = cairo_create(surface);
        // The scale comes from the rounded texel counts, one for each axis, so the drawing fills
        // the raster: 50 / 33 rather than 1.5 in the case above.
        cairo_scale(canvas, double(raster.width) / info.size[0], double(raster.height) / info.size[1]);
        const RsvgRectangle viewport{0, 0, info.size[0], info.size[1]};
        rsvg_handle_render_document(handle, canvas, &viewport, &error);
        // Cairo has to let go of the surface before the texels are read or changed directly.
        cairo_destroy(canvas);
        cairo_surface_destroy(surface);
        g_object_unref(handle);
    }
    // Covers both a document that does not load and one that fails to render. The message is
    // copied out first, because `Fail` throws and would leak the error.
    if (error != nullptr) {
        const std::string reason = error->message;
        g_error_free(error);
        svg.Fail(reason);
    }
    for (std::uint32_t& texel : raster.texels) texel = Unpremultiply(texel);
    return raster;
}

std::string EncodeWebp(const Raster& raster, Fidelity fidelity) {
    WebPConfig config;
    WebPPicture picture;
    if (WebPConfigInit(&config) == 0 || WebPPictureInit(&picture) == 0)
        throw std::runtime_error("libwebp does not match its header");
    if (fidelity == Fidelity::Exact) {
        WebPConfigLosslessPreset(&config, 1);
    } else {
        config.quality = kCloseQuality;
        config.use_sharp_yuv = 1;
    }

    std::string bytes;
    std::vector<std::uint32_t> texels = raster.texels;  // the encoder changes hidden colours in place
    picture.use_argb = 1;
    picture.width = picture.argb_stride = raster.width;
    picture.height = raster.height;
    // The picture borrows this memory, so `WebPPictureFree` leaves it alone and the vector must
    // live until the encoding is done.
    picture.argb = texels.data();
    picture.custom_ptr = &bytes;
    // Called once for each chunk of output. A plain function pointer cannot capture, hence the way
    // through `custom_ptr`; returning 1 lets the encoder go on.
    picture.writer = [](const std::uint8_t* data, std::size_t size, const WebPPicture* from) {
        static_cast<std::string*>(from->custom_ptr)->append(reinterpret_cast<const char*>(data), size);
        return 1;
    };
    const bool encoded = WebPEncode(&config, &picture) != 0;
    WebPPictureFree(&picture);
    if (!encoded) throw std::runtime_error("cannot encode a picture");
    return bytes;
}

Raster DecodeWebp(const std::string& bytes) {
    static_assert(std::endian::native == std::endian::little, "BGRA bytes are read as 0xAARRGGBB");
    const auto* data = reinterpret_cast<const std::uint8_t*>(bytes.data());
    int width = 0;
    int height = 0;
    // Bytes that are not WebP leave both sides at 0, and the decoding below then throws.
    WebPGetInfo(data, bytes.size(), &width, &height);
    Raster raster(width, height);
    auto* out = reinterpret_cast<std::uint8_t*>(raster.texels.data());
    if (WebPDecodeBGRAInto(data, bytes.size(), out, raster.texels.size() * 4, width * 4) == nullptr) {
        throw std::runtime_error("a cached picture is damaged; delete the cache folder");
    }
    return raster;
}

}  // namespace dusk::pack
