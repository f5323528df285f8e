/*
 * Plans two font packages, one for printable ASCII and one that adds the further characters found
 * in the content. AddFont cuts a character set into blocks and bakes each through the cache, so
 * that only blocks whose characters changed are made again.
 */
#include <algorithm>

#include "engine/platform/SystemFont.h"
#include "engine/text/Typeface.h"
#include "engine/text/Utf8.h"
#include "pack/Plan.h"

namespace dusk::pack {

namespace {

/// Glyphs are cached in blocks of this many code points, so that a new sentence redoes only a few.
constexpr char32_t kBlockSize = 64;

// Starts each block's cache key and the package's inputs, so a change in it renews all glyphs.
std::string Method() { return "glyphs 2 " + std::to_string(Glyph::kEm) + ' ' + std::to_string(Glyph::kReach) + ' '; }

std::string BakeBlock(const std::u32string& characters) {
    Typeface typeface;
    if (!typeface.IsOpen()) throw std::runtime_error(std::string("cannot open the font ") + kSystemFontFile);
    std::string bytes;
    for (const char32_t character : characters) {
        // A character for which MakeGlyph gives nothing adds no bytes.
        if (const std::optional<Glyph> glyph = typeface.MakeGlyph(character)) bytes += BakeGlyph(character, *glyph);
    }
    return bytes;
}

void AddFont(Plan& plan, const std::string& name, const std::set<char32_t>& characters) {
    std::vector<std::u32string> blocks;
    for (const char32_t character : characters) {
        // The set is sorted, so each block is one run: '?' (63) can only end block 0, and '@' (64)
        // starts block 1.
        if (blocks.empty() || blocks.back()[0] / kBlockSize != character / kBlockSize) blocks.emplace_back();
        blocks.back() += character;
    }
    const std::string file = name + ".font";
    // Runs after AddFont has returned, so it copies the blocks and the file name; the plan, whose
    // cache it refers to, must outlive it.
    const auto make = [&cache = plan.cache, blocks, file] {
        std::vector<std::string> baked(blocks.size());
        ParallelFor(blocks.size(), [&](std::size_t i) {
            // Each task writes its own slot, and joining them in order keeps the bytes the same
            // whichever ends first.
            baked[i] = cache.Get(Method() + EncodeUtf8(blocks[i]), [&] { return BakeBlock(blocks[i]); });
        });
        PackedFile font{file, kSystemFontFile, ""};
        for (const std::string& block : baked) font.bytes += block;
        return std::vector{font};
    };
    plan.Add("font_" + name, {file},
             {Method() + EncodeUtf8(std::u32string(characters.begin(), characters.end())), make});
}

}  // namespace

void PlanFonts(Plan& plan) {
    // Content with no language of its own, such as the test fixtures, lies on top of the game's and uses its fonts.
    const auto isLanguage = [](const Source& source) { return source.IsIn("tables/LanguageTable"); };
    if (std::ranges::none_of(plan.sources, isLanguage)) return;

    std::set<char32_t> characters;
    for (char32_t character = U' '; character <= U'~'; ++character) characters.insert(character);
    AddFont(plan, "Yan_Song_Ti", characters);

    for (const Source& source : plan.sources) {
        if (source.IsIn("art") || source.IsIn("audio")) continue;
        for (const char32_t character : DecodeUtf8(source.bytes)) {
            // Printable ASCII is in already, and this keeps control characters such as line breaks
            // out.
            if (character > U'~') characters.insert(character);
        }
    }
    AddFont(plan, "Yan_Song_Ti_Chinese_SDF", characters);
}

}  // namespace dusk::pack
