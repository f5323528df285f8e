#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace dusk {

/// One whole tag, from "<" to ">".
struct RichTextTag {
    static constexpr char TagOpenningChar = '<';
    static constexpr char TagClosingChar = '>';

    static bool IsARichTextTagBeging(std::string_view text);
    /// The tag that `text` begins with.
    static RichTextTag ParseNext(std::string_view text);

    bool IsClosingTag() const { return TagText.starts_with("</"); }
    bool IsOpenningTag() const { return !IsClosingTag(); }
    /// "color" for both "<color=red>" and "</color>".
    std::string TagType() const;

    std::string TagText;
};

/// A tag, or else one character.
struct TextSymbol {
    bool IsTag() const { return Tag.has_value(); }
    const std::string& Text() const { return Tag ? Tag->TagText : Character; }

    std::optional<RichTextTag> Tag;
    std::string Character;
    /// For an opening tag: where its content starts in the shown text.
    int StartIndex = 0;
};

/// Takes the "curve" tags out of a rich text and tells which characters they enclosed.
class ExtendedRichTextGenerator {
public:
    /// Start and end indices in pairs, counting every character of the shown text, those of its tags included.
    std::vector<int> GetCurvedCharaRange(std::string_view input);
    /// The text to show for the last input.
    const std::string& CachedTextRemovedCustomTag() const { return mShownText; }

    static std::vector<TextSymbol> SplitStringIntoSymbols(std::string_view input);
    static bool IsCustomTag(const TextSymbol& symbol);
    static bool IsToolkitTag(const TextSymbol& symbol);

private:
    std::string mShownText;
};

}  // namespace dusk
