#include "engine/text/Font.h"

#include <atomic>
#include <cstring>
#include <thread>

#include "engine/core/Services.h"
#include "engine/text/Typeface.h"

namespace dusk {
namespace {

constexpr std::string_view kSignature = "glyphs 1\n";
constexpr char32_t kMissingGlyph = U'□';

/// In the stored form, each glyph's field follows one of these.
struct Record {
    char32_t character;
    float advance;
    std::int16_t left;
    std::int16_t top;
    std::uint16_t width;
    std::uint16_t height;
};

struct DefaultFont {
    FontPtr font = std::make_shared<Font>();
};

void Append(std::string& bytes, char32_t character, const Glyph& glyph) {
    const Record record{character,
                        glyph.advance,
                        static_cast<std::int16_t>(glyph.left),
                        static_cast<std::int16_t>(glyph.top),
                        static_cast<std::uint16_t>(glyph.width),
                        static_cast<std::uint16_t>(glyph.height)};
    bytes.append(reinterpret_cast<const char*>(&record), sizeof record).append(glyph.field);
}

}  // namespace

Font::Font() = default;
Font::~Font() = default;

FontPtr Font::FromBaked(std::string_view bytes) {
    if (!bytes.starts_with(kSignature)) return nullptr;
    bytes.remove_prefix(kSignature.size());

    auto font = std::make_shared<Font>();
    for (Record record{}; bytes.size() >= sizeof record;) {
        std::memcpy(&record, bytes.data(), sizeof record);
        bytes.remove_prefix(sizeof record);
        const std::size_t size = std::size_t{record.width} * record.height;
        if (size > bytes.size() || !std::isfinite(record.advance)) return nullptr;
        font->mGlyphs[record.character] = {record.advance, record.left,   record.top,
                                           record.width,   record.height, std::string(bytes.substr(0, size))};
        bytes.remove_prefix(size);
    }
    return bytes.empty() ? font : nullptr;
}

std::string Font::Bake(std::u32string characters, const Font* earlier) {
    std::ranges::sort(characters);
    characters.erase(std::ranges::unique(characters).begin(), characters.end());

    std::vector<std::optional<Glyph>> glyphs(characters.size());
    std::atomic<std::size_t> next = 0;
    const auto work = [&] {
        Typeface typeface;
        for (std::size_t i = next++; i < characters.size(); i = next++) {
            const bool known = earlier && earlier->Has(characters[i]);
            glyphs[i] = known ? earlier->mGlyphs.at(characters[i]) : typeface.MakeGlyph(characters[i]);
        }
    };
    std::vector<std::jthread> workers(std::max(1u, std::thread::hardware_concurrency()));
    for (std::jthread& worker : workers) worker = std::jthread(work);
    workers.clear();

    std::string bytes(kSignature);
    for (std::size_t i = 0; i < characters.size(); ++i) {
        if (glyphs[i]) Append(bytes, characters[i], *glyphs[i]);
    }
    return bytes;
}

const FontPtr& Font::Default() { return Service<DefaultFont>().font; }

void Font::SetDefault(FontPtr font) { Service<DefaultFont>().font = font ? std::move(font) : std::make_shared<Font>(); }

const Glyph& Font::Get(char32_t character) {
    if (const auto found = mGlyphs.find(character); found != mGlyphs.end()) return found->second;
    if (!mTypeface) mTypeface = std::make_unique<Typeface>();
    std::optional<Glyph> glyph = mTypeface->MakeGlyph(character);
    if (!glyph) glyph = character == kMissingGlyph ? Glyph{} : Get(kMissingGlyph);
    return mGlyphs[character] = std::move(*glyph);
}

}  // namespace dusk
