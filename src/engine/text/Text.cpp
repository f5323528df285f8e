/*
 * Lays out rich text in its node's rectangle and answers questions about the result. The source
 * goes through `Parsed` and `Arrange` to `Arranged`, which caches one layout for the node's size,
 * and the link, caret and overflow queries read that layout. Setters that alter the text or its
 * look call `Invalidate`, which drops all the cached results, while the count of visible
 * characters only dirties the mesh. `LineOrigin` and `BoxOf` read the cached layout without making
 * it, so `Arranged` has to run before them.
 */
#include "engine/text/Text.h"

#include "engine/scene/Attributes.h"

namespace dusk {
namespace {

/// Each try at fitting is this much smaller than the last.
constexpr float kShrinkStep = 0.95f;
/// In ems. A line's box has this much air above and below its letters, which may hang out of the rectangle; the
/// letters themselves stay inside.
constexpr float kAir = 0.25f;

// The height may run over by some of the last line's air, but the ink must fit by itself. Half a
// pixel absorbs rounding. The layout needs at least one line.
bool Fits(const TextLayout& layout, Vec2 box) {
    const TextLayout::Line& last = layout.lines.back();
    const float air = (last.bottom - last.top) / TextLayout::kLineHeight * kAir;
    return layout.size.x <= box.x + 0.5f && layout.size.y - air <= box.y + 0.5f &&
           layout.inkBottom - layout.inkTop <= box.y + 0.5f;
}

/// How far below the box's top the text's top stands: where its alignment puts it, moved as little as keeps its
/// letters in a box that can hold them. The air under a descender is thinner than the air over a capital.
float Drop(const TextLayout& layout, float height, float down) {
    // Goes negative when the text is taller than its box: 60 in a box of 40, centred, gives -10,
    // so it spills evenly at both ends.
    const float drop = (height - layout.size.y) * down;
    const float ink = layout.inkBottom - layout.inkTop;
    if (ink <= 0 || ink > height + 0.5f) return drop;
    const float highest = -layout.inkTop;
    // Ink may be up to half a pixel taller than the box, which would put the upper bound below the
    // lower one, and `std::clamp` does not allow that.
    return std::clamp(drop, highest, std::max(highest, height - layout.inkBottom));
}

/// A point for each line that ends with a clause, less one for each that parts a number from what it counts.
int Phrasing(const TextLayout& layout) {
    constexpr std::u32string_view kStops = U".,;:!?。，；：！？";
    int points = 0;
    for (const TextLayout::Line& line : layout.lines) {
        char32_t last = 0;
        // Steps back over spaces and line breaks to the last character that shows. A blank line
        // scores nothing.
        for (std::size_t i = line.end; i > line.begin && last <= U' ';) last = layout.characters[--i].shown;
        if (kStops.find(last) != kStops.npos) ++points;
        if (last >= U'0' && last <= U'9') --points;
    }
    return points;
}

/// Of the narrower layouts with no more lines that fit as well, the best phrased, and then the most even.
TextLayout Balanced(TextLayout best, Vec2 box, const auto& arrange) {
    const bool fits = Fits(best, box);
    // Each try is a pixel narrower than the last result's widest line, so some line has to break
    // elsewhere. If a try at 299 comes out 280 wide, the next is at 279. The search ends at the
    // first width that splits a word, adds a line or cannot be kept to.
    for (float width = best.size.x - 1; width > 0;) {
        TextLayout narrower = arrange(width);
        if (narrower.brokeWord || narrower.lines.size() > best.lines.size() || narrower.size.x > width + 0.5f) break;
        width = narrower.size.x - 1;
        // A tie in phrasing goes to the later, narrower layout, which is how evenness is
        // preferred. A layout that fits is never traded for one that does not.
        if (Phrasing(narrower) >= Phrasing(best) && (!fits || Fits(narrower, box))) best = std::move(narrower);
    }
    return best;
}

}  // namespace

DUSK_COMPONENT(Text);
DUSK_COMPONENT(WorldText);

void Text::Load(Attributes& attributes) {
    // Set before the base class loads, so that a colour loaded there is not overwritten.
    color = Color::Rgb(0xF3E6C4);
    Graphic::Load(attributes);
    attributes("text", mText);
    attributes("fontSize", mSettings.fontSize);
    attributes("lineSpacing", mSettings.lineSpacing);
    attributes("letterSpacing", mSettings.letterSpacing);
    attributes("align", mLook.align);
    attributes("valign", mLook.verticalAlign);
    attributes("wrap", mLook.wrap);
    attributes("minSize", mLook.minSize);
    attributes("rich", mLook.rich);
    attributes("bold", mLook.bold);
    attributes("italic", mLook.italic);
    attributes("outline", mLook.outline);
    attributes("outlineColor", mLook.outlineColor);
    attributes("shadow", mLook.shadow);
    attributes("shadowColor", mLook.shadowColor);
    attributes("gradient", mLook.gradient);
    attributes("caption", caption);
    Invalidate();
}

// The count of visible characters is not copied, and the caches are worked out afresh. The
// original must be a `Text`, as the cast does not check.
void Text::CopyState(const Component& original) {
    Graphic::CopyState(original);
    const auto& other = static_cast<const Text&>(original);
    mText = other.mText;
    mSettings = other.mSettings;
    mLook = other.mLook;
    caption = other.caption;
    Invalidate();
}

void Text::Invalidate() {
    mParsed.reset();
    mLayout.reset();
    mPreferredWidth.reset();
    mPreferredHeight.reset();
    MarkContentChanged();
}

// Setting a value that is already there returns early, so repeated calls cost no new layout.
template <class T>
void Text::Change(T& field, const T& value) {
    if (field == value) return;
    field = value;
    Invalidate();
}

void Text::SetText(std::string_view text) {
    if (mText == text) return;
    mText = text;
    Invalidate();
}

void Text::SetFontSize(float size) { Change(mSettings.fontSize, size); }
void Text::SetMinSize(float size) { Change(mLook.minSize, size); }
void Text::SetWrap(bool wrap) { Change(mLook.wrap, wrap); }
void Text::SetRichText(bool rich) { Change(mLook.rich, rich); }
void Text::SetOutlineEnabled(bool enabled) { Change(mLook.outlined, enabled); }

void Text::SetAlignment(TextAlign horizontal, TextVerticalAlign vertical) {
    Change(mLook.align, horizontal);
    Change(mLook.verticalAlign, vertical);
}

void Text::SetOutline(Color outlineColor, float width) {
    Change(mLook.outlineColor, outlineColor);
    Change(mLook.outline, width);
}

void Text::SetVisibleCharacters(int count) {
    if (std::exchange(mVisibleCharacters, count) != count) MarkMeshDirty();
}

Tween Text::TypeOut(std::string_view text, float seconds) {
    SetText(text);
    SetVisibleCharacters(0);
    const int total = CharacterCount();
    // The last step passes -1 instead of the total, so a longer text set later is not cut off at
    // the old count. The total is that of the new text, since `SetText` ran first.
    const auto show = [this, total](int count) { SetVisibleCharacters(count < total ? count : -1); };
    return TweenValue(this, 0, total, seconds, show).SetEase(Ease::Linear);
}

const RichText& Text::Parsed() {
    if (!mParsed) mParsed = mLook.rich ? RichText::Parse(mText) : RichText::Plain(mText);
    return *mParsed;
}

TextLayout Text::Arrange(float width, float shrink) {
    TextLayout::Settings settings = mSettings;
    settings.shrink = shrink;
    // Without wrapping, or with a width of 0, the width limit is left as the settings have it;
    // `PreferredWidth` passes 0 for this.
    if (mLook.wrap && width > 0) settings.maxWidth = width;
    return TextLayout::Make(Parsed(), *Font::Default(), settings);
}

const TextLayout& Text::Arranged() {
    const Vec2 box = GetNode()->Size();
    if (mLayout && mLayoutSize == box) return *mLayout;
    mLayoutSize = box;
    mFont = Font::Default();
    mLayout = Arrange(box.x, 1);

    // The smallest factor allowed: a minimum of 15 at font size 30 gives 0.5. It is 1, which skips
    // the loop below, when shrinking is off or a side of the box has no length.
    const float least = mLook.minSize > 0 && box.x > 0 && box.y > 0 ? mLook.minSize / mSettings.fontSize : 1;
    float shrink = 1;
    while (shrink > least && (mLayout->brokeWord || !Fits(*mLayout, box))) {
        // The `max` makes the last try land exactly on the limit: for 0.9 the factors are 0.95,
        // 0.9025 and 0.9.
        shrink = std::max(shrink * kShrinkStep, least);
        mLayout = Arrange(box.x, shrink);
    }
    if (mLook.wrap && mLook.align == TextAlign::Center && mLayout->lines.size() > 1) {
        // The narrower tries reuse the factor found above, so balancing moves the breaks but not
        // the letter size.
        mLayout = Balanced(std::move(*mLayout), box, [&](float width) { return Arrange(width, shrink); });
    }
    return *mLayout;
}

float Text::PreferredWidth() {
    if (!mPreferredWidth) mPreferredWidth = Arrange(0, 1).size.x;
    return *mPreferredWidth;
}

float Text::PreferredHeight() {
    const float width = GetNode()->Size().x;
    // A resize does not go through `Invalidate`, so the height is kept along with the width it was
    // measured for.
    if (!mPreferredHeight || mPreferredHeight->x != width) mPreferredHeight = Vec2(width, Arrange(width, 1).size.y);
    return mPreferredHeight->y;
}

bool Text::Overflows() {
    const Vec2 box = GetNode()->Size();
    // A side of no length only marks where the text stands.
    const Vec2 limit(box.x > 0 ? box.x : INFINITY, box.y > 0 ? box.y : INFINITY);
    return !mText.empty() && !Fits(Arranged(), limit);
}

Vec2 Text::LineOrigin(const TextLayout::Line& line) const {
    const Rect rect = GetNode()->LocalRect();
    // Relies on the order of both enums: the first value gives 0, the second 0.5 and the third 1.
    const float across = 0.5f * static_cast<float>(mLook.align);
    const float down = 0.5f * static_cast<float>(mLook.verticalAlign);
    // The layout measures down from its top while the node's y points up, hence the subtractions.
    return {rect.min.x + (rect.Width() - line.width) * across,
            rect.max.y - Drop(*mLayout, rect.Height(), down) - line.baseline};
}

Rect Text::BoxOf(const TextLayout::Line& line, float x, float width) const {
    const Vec2 pen = LineOrigin(line) + Vec2(x, 0);
    return {pen + Vec2(0, line.baseline - line.bottom), pen + Vec2(width, line.baseline - line.top)};
}

const RichText::Link* Text::LinkAt(Vec2 localPoint) {
    const TextLayout& layout = Arranged();
    for (const TextLayout::Line& line : layout.lines) {
        for (std::size_t i = line.begin; i < line.end; ++i) {
            // One index serves both the parsed text and the layout, so the two must match
            // character for character.
            const int link = Parsed().StyleAt(i).link;
            const TextLayout::Character& character = layout.characters[i];
            if (link >= 0 && BoxOf(line, character.x, character.advance).Contains(localPoint)) {
                // Points into the parsed text, so it holds only until the text or its look next
                // changes.
                return &Parsed().links[link];
            }
        }
    }
    return nullptr;
}

Rect Text::CaretRect(int character) {
    const TextLayout& layout = Arranged();
    const auto index = static_cast<std::size_t>(std::max(character, 0));
    for (const TextLayout::Line& line : layout.lines) {
        // Lines are in reading order, so the first to end beyond the index holds the character. An
        // index past them all falls through to the end of the last line.
        if (index < line.end) return BoxOf(line, layout.characters[index].x, 0);
    }
    const float end = layout.characters.empty() ? 0 : layout.characters.back().x + layout.characters.back().advance;
    return BoxOf(layout.lines.back(), end, 0);
}

void Text::Submit(DrawList& list, const Mesh& mesh, Paint paint) { list.Add(mesh, GetNode()->World(), paint); }

void WorldText::Load(Attributes& attributes) {
    Text::Load(attributes);
    attributes("order", sortingOrder);
}

void WorldText::Submit(DrawList& list, const Mesh& mesh, Paint paint) {
    paint.order = sortingOrder;
    // The mesh is in pixels, so it is scaled down to world units: at 100 to the unit, 200 pixels
    // span 2.
    list.Add(mesh, GetNode()->World() * Affine::From(Vec2(0), 0, Vec2(1 / kPixelsPerUnit)), paint);
}

}  // namespace dusk
