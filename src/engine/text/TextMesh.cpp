// The half of Text that turns a layout into quads.
#include "engine/core/Services.h"
#include "engine/text/GlyphPage.h"
#include "engine/text/Text.h"

namespace dusk {
namespace {

// In ems.
constexpr float kBoldWeight = 0.018f;
// A stroke grows upwards from its height, so a strike spans 0.33 to 0.405 em above the baseline
// and an underline 0.16 to 0.085 em below it.
constexpr float kStrokeThickness = 0.075f;
constexpr float kStrikeHeight = 0.33f;
constexpr float kUnderlineHeight = -0.16f;
constexpr float kLetterTop = 0.85f;

constexpr float kItalicSlant = 0.2f;
constexpr float kShadowSoftness = 0.25f;
/// The field ends at its reach, and an edge pushed that far would show the quad.
constexpr float kHeaviestWeight = 0.85f;

// Turns a distance in ems into a share of the field's reach, the unit of a vertex's weight.
float WeightOf(float ems) { return ems * Glyph::kEm / Glyph::kReach; }

struct TextMaterial {
    MaterialPtr material = Material::Create(shaders::kText);
};

/// Copies a quad in another colour, keeping its transparency.
void AddCopy(Mesh& mesh, std::span<const Vertex> quad, Color color, float weight, Vec2 offset, float softness) {
    for (Vertex vertex : quad) {
        vertex.position += offset;
        vertex.color = color.WithAlpha(color.a * vertex.color.a);
        // The cap keeps room for half the softness, so that a soft edge also stays within the
        // field: 0.725 for the shadow's 0.25, 0.85 for an outline's 0.
        vertex.weight = std::min(vertex.weight + weight, kHeaviestWeight - softness / 2);
        vertex.softness = softness;
        mesh.vertices.push_back(vertex);
    }
}

}  // namespace

void Text::Draw(DrawList& list) {
    if (mText.empty() || color.a <= 0) return;
    // Vertices carry the colour without its alpha, which reaches the draw through the tint below.
    // A fade therefore leaves the mesh as it is, and only a change of red, green or blue marks it
    // dirty.
    if (std::exchange(mMeshColor, color.WithAlpha(1)) != color.WithAlpha(1)) MarkMeshDirty();
    const Mesh& mesh = GetMesh();
    Submit(list, mesh, {mPage, Service<TextMaterial>().material.get(), tint.WithAlpha(tint.a * color.a)});
}

void Text::BuildMesh(Mesh& mesh, const Rect&) {
    // Places on the old page do not hold on the new one, so after a turn the mesh is cleared and
    // every letter added again. Strokes come after the letters, because FinishMesh takes quad i to
    // be character i.
    if (!AddLetters(mesh)) {
        GlyphPage::TurnOver();
        mesh.Clear();
        AddLetters(mesh);
    }
    mPage = GlyphPage::Current().GetTexture();
    AddStrokes(mesh);
}

Color Text::ColorOf(const TextStyle& style) const { return style.color.value_or(color.WithAlpha(1)); }

// A negative count shows the whole text; 3 shows characters 0, 1 and 2.
bool Text::IsVisible(std::size_t character) const {
    return mVisibleCharacters < 0 || character < static_cast<std::size_t>(mVisibleCharacters);
}

// False if the glyph page ran out of room.
bool Text::AddLetters(Mesh& mesh) {
    const TextLayout& layout = Arranged();
    GlyphPage& page = GlyphPage::Current();
    bool complete = true;
    for (const TextLayout::Line& line : layout.lines) {
        const Vec2 origin = LineOrigin(line);
        for (std::size_t i = line.begin; i < line.end; ++i) {
            const TextLayout::Character& character = layout.characters[i];
            const Glyph* glyph = character.glyph;
            const Vec2 pen = origin + Vec2(character.x, 0);
            const bool inked = glyph && glyph->width > 0 && IsVisible(i);
            const std::optional<GlyphPage::Place> place = inked ? page.Add(character.shown, *glyph) : std::nullopt;
            if (!place) {
                // Only a visible glyph that found no room counts as a failure. The empty quad
                // keeps quad and character indices equal, and FinishMesh knows it by its
                // coinciding corners.
                complete = complete && !inked;
                mesh.AddQuad(pen, pen);
                continue;
            }

            const float scale = character.size / Glyph::kEm;
            const Vec2 min = pen + Vec2(glyph->left, glyph->top - glyph->height) * scale;
            mesh.AddQuad(min, min + Vec2(glyph->width, glyph->height) * scale, place->uvMin, place->uvMax);
            const TextStyle& style = Parsed().StyleAt(i);
            for (Vertex& vertex : std::span(mesh.vertices).last(4)) {
                const float height = vertex.position.y - pen.y;
                // The slant pivots on the baseline: a vertex 20 above it moves 4 to the right, one
                // 5 below it moves 1 to the left.
                if (style.italic || mLook.italic) vertex.position.x += height * kItalicSlant;
                if (style.bold || mLook.bold) vertex.weight = WeightOf(kBoldWeight);
                // The gradient's colour is full at the baseline and gives way to a default Color
                // 0.85 em above it. At size 40, a vertex 17 above the pen gets 17 / 40 / 0.85 =
                // 0.5, an even mix.
                vertex.color = ColorOf(style) * Lerp(mLook.gradient, {}, Clamp01(height / character.size / kLetterTop));
            }
        }
    }
    return complete;
}

std::vector<Text::Letter> Text::Letters() {
    const TextLayout& layout = Arranged();
    std::vector<Letter> letters;
    for (const TextLayout::Line& line : layout.lines) {
        const Vec2 origin = LineOrigin(line);
        for (std::size_t i = line.begin; i < line.end; ++i) {
            const TextLayout::Character& character = layout.characters[i];
            const Rect ink = character.Ink();
            if (ink.IsEmpty() || !IsVisible(i)) continue;
            const Vec2 pen = origin + Vec2(character.x, 0);
            letters.push_back({{pen + ink.min, pen + ink.max}, character.size});
        }
    }
    return letters;
}

void Text::AddStrokes(Mesh& mesh) {
    for (const TextLayout::Line& line : mLayout->lines) {
        for (std::size_t i = line.begin; i < line.end && IsVisible(i); ++i) {
            const TextLayout::Character& character = mLayout->characters[i];
            const TextStyle& style = Parsed().StyleAt(i);
            // Trailing blanks start at or past the width, so a stroke ends with the last character
            // that is not blank.
            if (character.x >= line.width) break;
            const auto add = [&](float height, Color strokeColor) {
                const Vec2 min = LineOrigin(line) + Vec2(character.x, height * character.size);
                mesh.AddQuad(min, min + Vec2(character.advance, kStrokeThickness * character.size),
                             GlyphPage::SolidUv(), GlyphPage::SolidUv(), strokeColor);
            };
            if (style.strike) add(kStrikeHeight, style.strikeColor.value_or(ColorOf(style)));
            if (style.underline) add(kUnderlineHeight, ColorOf(style));
        }
    }
}

std::optional<TextOutline> Text::OutlineOf(std::size_t character) const {
    if (const auto& preset = mParsed->StyleAt(character).outline) return preset;
    if (!mLook.outlined || mLook.outline <= 0) return std::nullopt;
    // The look's width is in the units of the font size, a tag's in ems. A width of 3 at size 30
    // becomes 0.1 em, so the outline is equally thick on letters of different sizes.
    return TextOutline{mLook.outlineColor, mLook.outline / mLayout->characters[character].size};
}

// All shadows go below all outlines, and those below all letters, so that none covers a neighbour.
void Text::FinishMesh(Mesh& mesh) {
    Mesh shadows, outlines;
    // The bound leaves out the strokes, whose quads follow the characters', so they get neither
    // shadow nor outline.
    for (std::size_t i = 0; i < std::min(mLayout->characters.size(), mesh.QuadCount()); ++i) {
        const std::span<const Vertex> quad = std::span(mesh.vertices).subspan(i * 4, 4);
        if (quad[0].position == quad[2].position) continue;
        const std::optional<TextOutline> outline = OutlineOf(i);
        const float weight = outline ? WeightOf(outline->width) : 0;
        if (mLook.shadow != Vec2(0)) AddCopy(shadows, quad, mLook.shadowColor, weight, mLook.shadow, kShadowSoftness);
        if (outline) AddCopy(outlines, quad, outline->color, weight, Vec2(0), 0);
    }
    // Each insertion goes to the front, so the outlines must go in first for the shadows to end up
    // below them.
    for (const Mesh* below : {&outlines, &shadows}) {
        mesh.vertices.insert(mesh.vertices.begin(), below->vertices.begin(), below->vertices.end());
    }
}

}  // namespace dusk
