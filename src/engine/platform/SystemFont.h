#pragma once

namespace dusk {

/// Where the game's typeface is installed: Noto Serif CJK Bold, a collection whose third face is Simplified Chinese.
inline constexpr const char* kSystemFontFile = "/usr/share/fonts/opentype/noto/NotoSerifCJK-Bold.ttc";
inline constexpr int kSystemFontFace = 2;

}  // namespace dusk
