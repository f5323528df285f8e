#pragma once

#include <boost/describe/enum.hpp>

#include "engine/render/Graphic.h"
#include "engine/text/TextLayout.h"

namespace dusk {

BOOST_DEFINE_ENUM_CLASS(TextAlign, Left, Center, Right)
BOOST_DEFINE_ENUM_CLASS(TextVerticalAlign, Top, Middle, Bottom)

/// Rich text (see `RichText`) in its node's rectangle. Unlike other graphics it takes no taps unless `raycast` is set.
///
/// Attributes: `text`, `fontSize` (30), `color` (parchment), `align` (left, center, right), `valign` (top, middle,
/// bottom; both centred by default), `wrap` (true), `minSize` (shrinks as far as this to fit), `lineSpacing` (1),
/// `letterSpacing` (ems), `bold`, `italic`, `rich` (true), `outline` (pixels), `outlineColor`, `shadow` (x y offset),
/// `shadowColor`, `gradient` (a factor on the colour at the letters' feet), `raycast`, `caption` (why the text may be
/// set under the body size).
class Text : public Graphic {
public:
    /// A letter that shows: its ink in the node's own space, and the size it is set in.
    struct Letter {
        Rect ink;
        float size = 0;
    };

    Text() { raycastTarget = false; }

    void Load(Attributes& attributes) override;
    void CopyState(const Component& original) override;
    void Draw(DrawList& list) override;

    const std::string& GetText() const { return mText; }
    void SetText(std::string_view text);
    float FontSize() const { return mSettings.fontSize; }
    void SetFontSize(float size);
    /// When the text does not fit it shrinks, but not below this; 0 never shrinks.
    void SetMinSize(float size);
    void SetAlignment(TextAlign horizontal, TextVerticalAlign vertical);
    void SetWrap(bool wrap);
    void SetRichText(bool rich);
    /// The width is in pixels, and at most an eighth of the font size shows.
    void SetOutline(Color outlineColor, float width);
    void SetOutlineEnabled(bool enabled);

    /// What the player reads: the characters without the tags.
    const std::u32string& Characters() { return Parsed().characters; }
    int CharacterCount() { return static_cast<int>(Characters().size()); }
    /// Shows only the first `count` characters, each where it stands in the whole text; negative shows all.
    void SetVisibleCharacters(int count);
    /// Sets the text and types it out at an even pace.
    Tween TypeOut(std::string_view text, float seconds);
    /// Whether some of its characters are still held back.
    bool IsTyping() { return mVisibleCharacters >= 0 && mVisibleCharacters < CharacterCount(); }
    /// The letters laid out for the node's present size, leaving out blanks and those held back.
    std::vector<Letter> Letters();

    float PreferredWidth() override;
    float PreferredHeight() override;
    int LineCount() { return static_cast<int>(Arranged().lines.size()); }
    /// Whether the text, shrunk as far as it may be, still spills out of its rectangle.
    bool Overflows();
    /// Whether a word was wider than a line, and was split across two.
    bool SplitsAWord() { return Arranged().brokeWord; }

    /// The link at a point of the node's own space, or null.
    const RichText::Link* LinkAt(Vec2 localPoint);
    /// A zero-width box before a character, or after the last, in the node's own space.
    Rect CaretRect(int character);

    /// Empty for body text. Otherwise the reason that it may be smaller, such as a count on a badge.
    std::string caption;

protected:
    void BuildMesh(Mesh& mesh, const Rect& rect) override;
    void FinishMesh(Mesh& mesh) override;
    /// Where the mesh goes and how it sorts.
    virtual void Submit(DrawList& list, const Mesh& mesh, Paint paint);

private:
    struct Look {
        TextAlign align = TextAlign::Center;
        TextVerticalAlign verticalAlign = TextVerticalAlign::Middle;
        bool wrap = true;
        bool rich = true;
        bool bold = false;
        bool italic = false;
        float minSize = 0;
        bool outlined = true;
        float outline = 0;
        Color outlineColor = Color::Rgb(0x120E16);
        Vec2 shadow{0};
        Color shadowColor{0, 0, 0, 0.6f};
        Color gradient;
    };

    template <class T>
    void Change(T& field, const T& value);
    void Invalidate();
    const RichText& Parsed();
    TextLayout Arrange(float width, float shrink);
    /// The layout for the node's present size, shrunk to fit.
    const TextLayout& Arranged();
    /// The left end of a line's baseline.
    Vec2 LineOrigin(const TextLayout::Line& line) const;
    Rect BoxOf(const TextLayout::Line& line, float x, float width) const;
    bool AddLetters(Mesh& mesh);
    void AddStrokes(Mesh& mesh);
    Color ColorOf(const TextStyle& style) const;
    bool IsVisible(std::size_t character) const;
    std::optional<TextOutline> OutlineOf(std::size_t character) const;

    std::string mText;
    TextLayout::Settings mSettings;
    Look mLook;
    int mVisibleCharacters = -1;

    // Worked out when first needed.
    std::optional<RichText> mParsed;
    std::optional<TextLayout> mLayout;
    Vec2 mLayoutSize{0};
    std::optional<float> mPreferredWidth;
    /// The width that was asked about, and the height that it gave.
    std::optional<Vec2> mPreferredHeight;
    /// Owns the glyphs of `mLayout`.
    FontPtr mFont;
    TexturePtr mPage;
    /// The colour that is built into the mesh, since tags and outlines must not be tinted by it.
    Color mMeshColor;
};

/// A text outside any canvas. Its sizes, the node's too, are in pixels at 100 to the unit. Attribute: `order`.
class WorldText : public Text {
public:
    void Load(Attributes& attributes) override;

    int sortingOrder = 0;

protected:
    void Submit(DrawList& list, const Mesh& mesh, Paint paint) override;
};

}  // namespace dusk
