/*
 * Writes glyphs as a run of bytes and reads such a run back into a map. Each glyph is a record
 * copied as it lies in memory, then its field, and the reader steps from one record to the next by
 * the sizes it has just read. The byte order and padding are therefore those of the machine that
 * baked them.
 */
#include "engine/text/Glyph.h"

#include <cmath>
#include <cstdint>
#include <cstring>

namespace dusk {
namespace {

/// The glyph's field follows it.
struct Record {
    char32_t character;
    float advance;
    std::int16_t left;
    std::int16_t top;
    std::uint16_t width;
    std::uint16_t height;
};

}  // namespace

std::string BakeGlyph(char32_t character, const Glyph& glyph) {
    const Record record{character,
                        glyph.advance,
                        static_cast<std::int16_t>(glyph.left),
                        static_cast<std::int16_t>(glyph.top),
                        static_cast<std::uint16_t>(glyph.width),
                        static_cast<std::uint16_t>(glyph.height)};
    return std::string(reinterpret_cast<const char*>(&record), sizeof record) + glyph.field;
}

std::optional<Glyphs> ReadBakedGlyphs(std::string_view bytes) {
    Glyphs glyphs;
    for (Record record{}; bytes.size() >= sizeof record;) {
        std::memcpy(&record, bytes.data(), sizeof record);
        bytes.remove_prefix(sizeof record);
        const std::size_t size = std::size_t{record.width} * record.height;
        // Checked before the field is cut out: a 10 by 12 glyph needs 120 more bytes.
        if (size > bytes.size() || !std::isfinite(record.advance)) return std::nullopt;
        glyphs[record.character] = {record.advance, record.left,   record.top,
                                    record.width,   record.height, std::string(bytes.substr(0, size))};
        bytes.remove_prefix(size);
    }
    if (!bytes.empty()) return std::nullopt;
    return glyphs;
}

}  // namespace dusk
