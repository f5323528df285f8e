/*
 * Renders characters of a system font into signed distance fields through FreeType. The
 * constructor opens the library and two faces, of which the second is optional, and MakeGlyph
 * picks a face, draws a bitmap and turns that into the field. Each face reuses its one glyph slot,
 * so the field is copied out before the next load.
 */
#include "engine/text/Typeface.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_MODULE_H

#include "engine/platform/SystemFont.h"

namespace dusk {

Typeface::Typeface() {
    if (FT_Init_FreeType(&mLibrary) != 0 || FT_New_Face(mLibrary, kSystemFontFile, kSystemFontFace, &mFace) != 0)
        return;
    const FT_Int reach = Glyph::kReach;
    // The bsdf module makes fields from bitmaps, and its spread sets how far they extend past the
    // ink.
    FT_Property_Set(mLibrary, "bsdf", "spread", &reach);
    FT_Set_Pixel_Sizes(mFace, 0, Glyph::kEm);
    if (FT_New_Face(mLibrary, kSystemFontFile, kCentredMarksFace, &mCentredMarks) == 0) {
        FT_Set_Pixel_Sizes(mCentredMarks, 0, Glyph::kEm);
    } else {
        mCentredMarks = nullptr;
    }
}

// This also closes the faces that the library opened.
Typeface::~Typeface() { FT_Done_FreeType(mLibrary); }

std::optional<Glyph> Typeface::MakeGlyph(char32_t character) {
    const bool centred = mCentredMarks && (character == U'？' || character == U'！');
    FT_FaceRec_* face = centred ? mCentredMarks : mFace;
    const FT_UInt index = face ? FT_Get_Char_Index(face, character) : 0;
    if (index == 0 || FT_Load_Glyph(face, index, FT_LOAD_NO_HINTING | FT_LOAD_RENDER) != 0) return std::nullopt;

    FT_GlyphSlot slot = face->glyph;
    // FreeType gives this advance in 16.16 fixed point: 0x180000 is 24 pixels.
    Glyph glyph{.advance = static_cast<float>(slot->linearHoriAdvance) / 65536};
    // The field is made from the bitmap, which is ten times as fast as from the outline.
    if (slot->bitmap.rows == 0 || FT_Render_Glyph(slot, FT_RENDER_MODE_SDF) != 0) return glyph;

    glyph.left = slot->bitmap_left;
    glyph.top = slot->bitmap_top;
    glyph.width = static_cast<int>(slot->bitmap.width);
    glyph.height = static_cast<int>(slot->bitmap.rows);
    const auto* row = reinterpret_cast<const char*>(slot->bitmap.buffer);
    for (int y = 0; y < glyph.height; ++y, row += slot->bitmap.pitch) glyph.field.append(row, glyph.width);
    return glyph;
}

}  // namespace dusk
