/*
 * Follows a string from tagged source to drawn quads: parsed into characters and styles, cut into
 * lines, shrunk to its box, turned into a mesh, then asked about carets, links and letters. Line
 * breaking is tested on layouts alone, the rest mostly on a Text component in a node of fixed
 * size. Expected sizes rest on a Chinese character being as wide as the font size, 10 or 20.
 * Glyphs go to a page reached through GlyphPage::Current(), which outlives a single text, so one
 * test fills it to force a new one.
 */
#include "engine/text/Text.h"

#include "engine/overlay/LogViewer.h"
#include "engine/platform/Application.h"
#include "engine/platform/HeadlessPlatform.h"
#include "engine/text/Format.h"
#include "engine/text/GlyphPage.h"
#include "engine/text/Typeface.h"
#include "engine/text/Utf8.h"
#include "support/engine/EngineTest.h"

namespace dusk {
namespace {

using Lines = std::vector<std::string>;

class TextTest : public EngineTest {
protected:
    /// At size 10, so that a Chinese character is 10 wide.
    static Lines Break(std::string_view source, float width) {
        const RichText text = RichText::Parse(source);
        Lines lines;
        // A line is a range of indices into the parsed characters, so tags are already gone and
        // the space or newline that ends a line stays in it.
        for (const auto& line : TextLayout::Make(text, *Font::Default(), {.fontSize = 10, .maxWidth = width}).lines) {
            lines.push_back(EncodeUtf8(text.characters.substr(line.begin, line.end - line.begin)));
        }
        return lines;
    }

    // Size 20 makes a Chinese character 20 wide, and the box size decides wrapping, shrinking and
    // hit tests below.
    static Ref<Text> MakeText(std::string_view source, Vec2 size) {
        const Ref<Node> node = Node::Create("Text");
        node->SetSize(size);
        Ref<Text> text = node->AddComponent<Text>();
        text->SetFontSize(20);
        text->SetText(source);
        return text;
    }
};

TEST_F(TextTest, LinesBreakAsEachLanguageWants) {
    EXPECT_EQ(Break("Deal six damage", 50), (Lines{"Deal six ", "damage"}));
    EXPECT_EQ(Break("造成伤害获得护甲", 30), (Lines{"造成伤", "害获得", "护甲"}));
    // After the first break, 伤。获 would fill 30 exactly but leave 得 alone, so the second line stops
    // early too.
    EXPECT_EQ(Break("造成伤。获得", 30), (Lines{"造成", "伤。", "获得"})) << "a full stop never starts a line";
    EXPECT_EQ(Break("然后减少1层。", 50), (Lines{"然后减少", "1层。"})) << "nor is one character left alone at the end";
    // Seven characters fit in 70, but the stop may not start a line, and moving only 养 with it
    // would leave one character and its stop. The break goes back to before 休养.
    EXPECT_EQ(Break("可在营地处休养。", 70), (Lines{"可在营地处", "休养。"}));
    // 获得 takes 20 and the digit would fit in the 7 left, yet it goes down with 层.
    EXPECT_EQ(Break("获得3层锋芒", 27), (Lines{"获得", "3层", "锋芒"})) << "a number keeps its measure word";
    // Five characters fit in 50, which would leave 得 alone before the newline, so only four are
    // taken. 护 is a whole paragraph and may stand alone.
    EXPECT_EQ(Break("造成伤害获得\n护", 50), (Lines{"造成伤害", "获得\n", "护"})) << "in each paragraph";
    EXPECT_EQ(Break("获得《剑》", 30), (Lines{"获得", "《剑》"})) << "an opening bracket never ends one";
    EXPECT_EQ(Break("造成<color=#F00>120</color>点", 30), (Lines{"造成", "120点"}));
    EXPECT_EQ(Break("a\n\nb<br>c", 100), (Lines{"a\n", "\n", "b\n", "c"}));
    EXPECT_EQ(Break("WWW", 1), (Lines{"W", "W", "W"})) << "a word too long is cut, and always advances";
    EXPECT_EQ(Break("", 10), Lines{""});
}

// The Chinese question and exclamation marks stand in the middle of their square, so that they read as full-width
// even at the end of a line.
TEST(TypefaceTest, FullWidthMarksStandInTheMiddleOfTheirSquare) {
    Typeface typeface;
    ASSERT_TRUE(typeface.IsOpen());
    for (const char32_t mark : {U'？', U'！'}) {
        const std::optional<Glyph> glyph = typeface.MakeGlyph(mark);
        ASSERT_TRUE(glyph);
        EXPECT_FLOAT_EQ(glyph->advance, static_cast<float>(Glyph::kEm));
        EXPECT_NEAR(glyph->left + glyph->width / 2.f, Glyph::kEm / 2.f, Glyph::kEm / 10.f);
    }
}

TEST_F(TextTest, TagsNestAndMayCloseOutOfOrder) {
    // Indices count visible characters, a = 0 to h = 7. Closing b leaves the colour opened inside
    // it running, so d is coloured but not bold; the i tag is never closed and still applies.
    const RichText text = RichText::Parse(
        "a<b>b<color=#FF000080>c</b>d<size=40>e</size></color><s color=#00FF00>f</s>"
        "<material=\"Any GreyOutline\">g</font><i>h");
    ASSERT_EQ(text.characters, U"abcdefgh");
    EXPECT_TRUE(text.StyleAt(2).bold);
    EXPECT_FALSE(text.StyleAt(3).bold);
    EXPECT_EQ(text.StyleAt(3).color, Color::Parse("#FF000080"));
    EXPECT_EQ(text.StyleAt(4).size, 40);
    EXPECT_FALSE(text.StyleAt(5).color);
    // The colour of a strike tag belongs to the strike alone; the letter keeps no colour of its
    // own.
    EXPECT_EQ(text.StyleAt(5).strikeColor, Color::Rgb(0x00FF00));
    EXPECT_TRUE(text.StyleAt(6).outline);
    EXPECT_FALSE(text.StyleAt(7).outline);
    EXPECT_TRUE(text.StyleAt(7).italic);
}

TEST_F(TextTest, BadInputReadsAsWellAsItCan) {
    // Each source is paired with the text it should show. Tags with bad values stay as written,
    // stray closing tags vanish, and a UTF-8 sequence cut short becomes one replacement character.
    const std::pair<std::string_view, std::string_view> cases[] = {
        {"HP < 5 > 3", "HP < 5 > 3"},
        {"<color=#12>x", "<color=#12>x"},
        {"<size=-3>x<size=nan>", "<size=-3>x<size=nan>"},
        {"x</color></b></font>", "x"},
        {"<<b>x<b", "<x<b"},
        {"<></>", "<></>"},
        {"a\xFFz\xE4\xB8", "a\uFFFDz\uFFFD"},
    };
    for (const auto& [source, shown] : cases) {
        EXPECT_EQ(StripTags(source), shown);
        // Spaces get a quad as well, so quads and characters match one to one.
        EXPECT_EQ(MakeText(source, {100, 100})->GetMesh().QuadCount(), DecodeUtf8(shown).size());
    }
}

TEST_F(TextTest, FormatFillsWhatItCanAndLeavesTheRest) {
    EXPECT_EQ(Format("{1}:{0:D2}:{2:D2} {3} {3:F2}", 5, "x", -7, 0.1f), "x:05:-07 0.1 0.10");
    // Doubled braces give single ones, an unknown format falls back to the plain value, and a
    // placeholder without an argument or a closing brace is left as it stands.
    EXPECT_EQ(Format("{{0}} {0} {1} {} {x} {0:Q} {-1} {0", 9), "{0} 9 {1} {} {x} 9 {-1} {0");
    // Inserted text is not scanned again, so the {1} that came from an argument survives.
    EXPECT_EQ(Format("{0}{1}", "{1}", std::string("b")), "{1}b");
    EXPECT_EQ(Format("{0}"), "{0}");
}

TEST_F(TextTest, PreferredSizeFollowsTextAndWidth) {
    const Ref<Text> text = MakeText("三重黄昏", {45, 0});
    // The preferred width ignores the node's width: four characters at 20 make 80. The height
    // obeys it: 45 holds two a line, so two lines of 25.
    EXPECT_FLOAT_EQ(text->PreferredWidth(), 80);
    EXPECT_FLOAT_EQ(text->PreferredHeight(), 50);
    text->GetNode()->SetWidth(text->PreferredWidth());
    EXPECT_FLOAT_EQ(text->PreferredHeight(), 25);
    text->SetText("三<size=40>重</size>");
    EXPECT_FLOAT_EQ(text->PreferredWidth(), 60);
    // The largest character sets the height of its line: 40 gives 50, where 20 gave 25.
    EXPECT_FLOAT_EQ(text->PreferredHeight(), 50);
}

TEST_F(TextTest, ShrinksToFitButNoFurtherThanAllowed) {
    const Ref<Text> text = MakeText("三重黄昏", {60, 22});
    EXPECT_TRUE(text->Overflows());
    // At 18 the text is still 72 wide in a box of 60, and two lines are too tall for 22. At 15 it
    // fits on one line, which a minimum of 12 permits.
    text->SetMinSize(18);
    EXPECT_TRUE(text->Overflows());
    text->SetMinSize(12);
    EXPECT_FALSE(text->Overflows());
    EXPECT_EQ(text->LineCount(), 1);
}

// The air of a line may hang out of a tight box, but its letters may not: a descender has less air under it than a
// capital has over it, so the text moves up rather than shrinking.
TEST_F(TextTest, FittedLettersStayInTheirBox) {
    struct Case {
        std::string_view source;
        Vec2 box;
        float minSize;
    };
    for (const auto& [source, box, minSize] :
         {Case{"Jumpy gypsy", {200, 21}, 0}, Case{"Jumpy gypsy", {200, 20}, 14},
          Case{"Gain Block, deal damage, apply Weak", {140, 40}, 12}, Case{"获得格挡，抽一张牌", {90, 40}, 12}}) {
        SCOPED_TRACE(source);
        const Ref<Text> text = MakeText(source, box);
        text->SetMinSize(minSize);
        const Rect rect = text->GetNode()->LocalRect();
        const std::vector<Text::Letter> letters = text->Letters();
        ASSERT_FALSE(letters.empty());
        for (const Text::Letter& letter : letters) {
            EXPECT_GE(letter.ink.min.y, rect.min.y - 0.5f);
            EXPECT_LE(letter.ink.max.y, rect.max.y + 0.5f);
        }
    }
    EXPECT_FLOAT_EQ(MakeText("Jumpy gypsy", {200, 21})->Letters().front().size, 20);
}

TEST_F(TextTest, CentredLinesAreEvenAndFollowTheClauses) {
    const auto startsALine = [](std::string_view source, int character) {
        const Ref<Text> text = MakeText(source, {145, 60});
        // Carets on both sides of the character are compared, as the one at the break itself could
        // belong to either line. Y grows upwards, so a smaller y is a lower line.
        return text->CaretRect(character + 1).min.y < text->CaretRect(character - 1).min.y;
    };
    // Seven characters would fit in 145, leaving one over; the break falls at four and four
    // instead.
    EXPECT_TRUE(startsALine("造成伤害获得护甲", 4));
    EXPECT_TRUE(startsALine("获得格挡两点。抽牌。", 7));
    EXPECT_FALSE(startsALine("获得格挡两点。抽牌。", 5));
}

TEST_F(TextTest, FindsTheLinkUnderAPoint) {
    const Ref<Text> text = MakeText("请看<link=\"https://a.example/?b=c\"><b>这里</b></link>", {80, 30});
    // The four characters fill the 80 wide box around its centre, so the link covers x from 0 to
    // 40 and -10 lies on the plain text.
    const RichText::Link* link = text->LinkAt({10, 0});
    ASSERT_TRUE(link);
    EXPECT_EQ(link->id, "https://a.example/?b=c");
    EXPECT_EQ(link->text, "这里");
    EXPECT_FALSE(text->LinkAt({-10, 0}));
    EXPECT_FALSE(text->LinkAt({10, 40}));
}

TEST_F(TextTest, TypingOutRevealsCharactersInPlace) {
    const Ref<Text> text = MakeText("", {200, 30});
    const auto inked = [&text] {
        const auto& vertices = text->GetMesh().vertices;
        int count = 0;
        // A quad has four vertices, with i and i + 2 at opposite corners. A character not yet
        // revealed keeps its quad, collapsed to a point.
        for (std::size_t i = 0; i < vertices.size(); i += 4) count += vertices[i].position != vertices[i + 2].position;
        return count;
    };
    // The second argument is the time for the whole text: four characters in one second, so two
    // after half of it. Tags take no time.
    text->TypeOut("三<color=#FF0000>重黄</color>昏", 1);
    StepSeconds(0.5f);
    EXPECT_EQ(inked(), 2);
    const Vec2 first = text->GetMesh().vertices[0].position;
    StepSeconds(0.6f);
    EXPECT_EQ(inked(), 4);
    // The line is laid out in full from the start, so letters already shown do not shift as others
    // appear.
    EXPECT_EQ(text->GetMesh().vertices[0].position, first);
}

TEST_F(TextTest, AFullGlyphPageIsReplaced) {
    // Nearly fills a page, leaving no room for the next glyph.
    const Glyph huge{.width = 2040, .height = 2048, .field = std::string(std::size_t{2040} * 2048, 0)};
    ASSERT_TRUE(GlyphPage::Current().Add(U'\uE000', huge));
    const TexturePtr full = GlyphPage::Current().GetTexture();

    const Mesh& mesh = MakeText("A", {100, 30})->GetMesh();
    EXPECT_NE(GlyphPage::Current().GetTexture(), full);
    EXPECT_NE(mesh.vertices.at(0).position, mesh.vertices.at(2).position);
}

TEST_F(TextTest, BakedGlyphsComeBackWholeOrNotAtAll) {
    const Glyph& made = Font::Default()->Get(U'暮');
    const std::string bytes = BakeGlyph(U'暮', made);
    const Glyph read = ReadBakedGlyphs(bytes).value().at(U'暮');
    EXPECT_EQ(std::tie(read.advance, read.left, read.top, read.width, read.field),
              std::tie(made.advance, made.left, made.top, made.width, made.field));
    // One byte too few or too many rejects the whole input, rather than giving back the glyphs
    // that could be read.
    EXPECT_FALSE(ReadBakedGlyphs(bytes.substr(0, bytes.size() - 1)));
    EXPECT_FALSE(ReadBakedGlyphs(bytes + "x"));
}

TEST_F(TextTest, TheLogViewerOpensOnItsKeyWithWhatWasLoggedBefore) {
    HeadlessPlatform platform;
    Application application(platform);
    const Ref<LogViewer> viewer = LogViewer::Create();
    Log::Error("the well is dry");
    EXPECT_TRUE(application.StepAndRecord().batches.empty());

    // The key only waits in the platform until the next step handles it; the step before drew
    // nothing because the viewer was closed.
    platform.Post({.kind = InputEvent::Kind::Key, .key = Key::LogViewer});
    EXPECT_FALSE(application.StepAndRecord().batches.empty());
    EXPECT_EQ(viewer->GetNode()->GetComponentInChildren<Text>()->GetText(), "error: the well is dry\n");
}

TEST(LineBreaker, BearsTheCharacterThatEndsATextForTheLineBreaker) {
    Font font;
    // Plain takes the string without reading tags, and U+FFFF in the middle must neither cut the
    // text short nor be dropped.
    EXPECT_EQ(TextLayout::Make(RichText::Plain("a\uFFFFb"), font, {}).characters.size(), 3);
}

}  // namespace
}  // namespace dusk
