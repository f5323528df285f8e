#pragma once

namespace dusk {

/// Where the game's typeface is installed: Noto Serif CJK Bold, a collection whose third face is Simplified Chinese.
inline constexpr const char* kSystemFontFile = "/usr/share/fonts/opentype/noto/NotoSerifCJK-Bold.ttc";
inline constexpr int kSystemFontFace = 2;
/// Its Traditional Chinese face, whose full-width question and exclamation marks stand in the middle of their square:
/// the Simplified ones keep to its left half, and at the end of a line read as the narrow marks of Latin text.
inline constexpr int kCentredMarksFace = 3;

}  // namespace dusk
