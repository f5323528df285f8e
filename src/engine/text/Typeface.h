#pragma once

#include <optional>

#include "engine/text/Glyph.h"

struct FT_FaceRec_;
struct FT_LibraryRec_;

namespace dusk {

/// Makes glyphs from the installed font. One thread may use it at a time.
class Typeface {
public:
    Typeface();
    ~Typeface();
    Typeface(const Typeface&) = delete;
    Typeface& operator=(const Typeface&) = delete;

    /// False if the font is not installed; it then makes no glyphs.
    bool IsOpen() const { return mFace != nullptr; }
    /// Takes about 3 ms. None for a character that the font lacks.
    std::optional<Glyph> MakeGlyph(char32_t character);

private:
    FT_LibraryRec_* mLibrary = nullptr;
    FT_FaceRec_* mFace = nullptr;
    FT_FaceRec_* mCentredMarks = nullptr;
};

}  // namespace dusk
