/*
 * Taps, presses and drags widgets built from markup and checks what they report and where their
 * nodes end up. Callbacks append words to one log, so a single comparison covers both which events
 * came and their order. Animated results are read after some frames have passed. The last two
 * tests follow the curve tag from the parsed text, where it becomes a range of characters, to the
 * mesh, where only the letters of that range are moved.
 */
#include "framework/assets/ResMgr.h"
#include "framework/widgets/ButtonAnimations.h"
#include "framework/widgets/ScrollRectCenterClick.h"
#include "framework/widgets/ScrollRectItemsScale.h"
#include "framework/widgets/Triggers.h"
#include "framework/widgets/text/ExtendedRichTextGenerator.h"
#include "framework/widgets/text/TextEffects.h"
#include "support/engine/WidgetTest.h"

namespace dusk {
namespace {

class WidgetsTest : public WidgetTest {
protected:
    auto Note(std::string word) {
        return [this, word] { mHeard += word + " "; };
    }
    // Clears the log too, so the cases of a loop do not see each other's words.
    std::string Heard() { return std::exchange(mHeard, {}); }

    void BuildList(int count) {
        Build(R"(<Node name='Item' size='200,200' active='false'><Node name='Root' scale='2'/></Node>
            <RecyclingList name='List' size='1000,300' horizontal='true' content='Content' item='Item' spacing='0'>
              <ScrollRectCenterClick spacing='0'/>
              <ScrollRectItemsScale name='Content' anchor='left' pivot='left' scaleCurve='0 1 0' posYCurve='1 0.2 1'/>
            </RecyclingList>)");
        // The count comes before the refill that creates the cells, and the centring is set up
        // only once they exist.
        Get<RecyclingList>("List")->totalCount = count;
        Get<RecyclingList>("List")->RefillCells();
        Get<ScrollRectCenterClick>("List")->Init();
        Frames();
    }

private:
    std::string mHeard;
};

TEST_F(WidgetsTest, AButtonAnimationFiresOncePerEnabling) {
    Build("<Image name='Button' size='200'><ButtonAnimation/><Node name='Face'/></Image>");
    const Ref<ButtonAnimation> button = Get<ButtonAnimation>("Button");
    button->OnClickHandler += {&mScope, Note("click")};
    button->OnFlyTipsTextCallBack = {&mScope, Note("tip")};
    Tap({0, 0});
    // The button has fired already, so this tap gives the tip instead of a click.
    Tap({0, 0});
    EXPECT_EQ(N("Face")->Scale(), Vec2(0.95f));
    // Switching it off and on again arms the button for one more click.
    button->SetActive(false);
    button->SetActive(true);
    Tap({0, 0});
    Frames(6);
    EXPECT_EQ(Heard(), "click tip click ");
    EXPECT_EQ(N("Face")->Scale(), Vec2(1));
}

TEST_F(WidgetsTest, AScaleAnimationCallsBackForAReleaseButNotForLeaving) {
    Build("<Image name='Button' size='200'><ButtonScaleAnimation/></Image>");
    Get<ButtonScaleAnimation>("Button")->OnScaleFinished = {&mScope, Note("done")};
    Press({0, 0});
    Frames(6);
    EXPECT_EQ(N("Button")->Scale(), Vec2(0.95f));
    // Leaving the button restores its size but reports nothing. The release afterwards still calls
    // back, even outside the button.
    Move({500, 0});
    Frames(6);
    EXPECT_EQ(N("Button")->Scale(), Vec2(1));
    EXPECT_EQ(Heard(), "");
    Release({500, 0});
    Frames(6);
    Tap({0, 0});
    Frames(6);
    EXPECT_EQ(Heard(), "done done ");
}

TEST_F(WidgetsTest, APressIsLongCustomOrAClickByHowLongItIsHeld) {
    Build("<Image name='Card' size='200'><LongPressOrClickEventTrigger/></Image>");
    const auto trigger = Get<LongPressOrClickEventTrigger>("Card");
    trigger->onMouseDown += {&mScope, Note("down")};
    trigger->onMouseUp += {&mScope, Note("up")};
    trigger->onClick += {&mScope, Note("click")};
    trigger->onLongPress += {&mScope, Note("long")};
    const struct {
        float custom;
        int frames;
        const char* heard;
    } cases[] = {{2, 36, "down long up "}, {2, 5, "down up click "}, {0.5f, 36, "down custom up "}};
    for (const auto& [custom, frames, heard] : cases) {
        // Set anew for each case, so the time of the previous case does not carry over.
        trigger->SetCustomPress(custom, {&mScope, Note("custom")});
        Press({0, 0});
        Frames(frames);
        Release({0, 0});
        EXPECT_EQ(Heard(), heard);
    }
}

TEST_F(WidgetsTest, AListGlidesItsNearestItemToTheMiddleAndBendsItsRow) {
    BuildList(20);
    Ref<Node> centred;
    Get<ScrollRectCenterClick>("List")->OnItemCenter = {&mScope, [&](Ref<Node> item) { centred = item; }};
    Press({0, 0});
    for (float x = -20; x >= -280; x -= 20) Move({x, 0});
    Frames(20);
    Release({-280, 0});
    Frames(40);
    EXPECT_NEAR(centred->WorldBounds().Center().x, 0, 0.01);

    // Done twice so that a scale multiplied into its own earlier result would show. In the middle
    // the curve is 1, so the 2 from the markup has to stay 2.
    for (int i = 0; i < 2; ++i) Get<ScrollRectItemsScale>("Content")->RefreshItems();
    EXPECT_NEAR(centred->Find("Root")->LocalPosition().y, -20, 0.5);
    EXPECT_NEAR(centred->Find("Root")->Scale().x, 2, 0.02);
}

TEST_F(WidgetsTest, AListExactlyAsWideAsItsViewStaysPut) {
    // Five items of 200 fill the view of 1000 exactly, which leaves no room to scroll.
    BuildList(5);
    const Vec2 before = N("Content")->Position();
    Get<ScrollRectCenterClick>("List")->CenterOnItem(N("Content")->Child(2));
    Frames(30);
    EXPECT_EQ(N("Content")->Position(), before);
}

TEST_F(WidgetsTest, CurveTagsGiveRangesThatCountTheOtherTags) {
    // A range is a start and an end past the last letter, counted in characters of the shown text:
    // in the first case b and c are 1 and 2, hence {1, 3}. Tags that stay in the text count as
    // well: <b>a</b> takes 8 characters, so the b behind it gives {8, 9}.
    const struct {
        const char* input;
        const char* shown;
        std::vector<int> ranges;
    } cases[] = {
        {"暮<curve>bc</curve>d", "暮bcd", {1, 3}},           {"<b>a</b><curve>b</curve>", "<b>a</b>b", {8, 9}},
        {"<u><curve>a</u></curve> <", "<u>a</u> <", {3, 8}}, {"a</curve>", "a", {}},
        {"<curve><size=2>a</curve>", "<size=2>a", {}},
    };
    for (const auto& [input, shown, ranges] : cases) {
        ExtendedRichTextGenerator generator;
        // A curve tag without its partner, or one closed while another tag inside it is still
        // open, gives no range but is still taken out of the text.
        EXPECT_EQ(generator.GetCurvedCharaRange(input), ranges) << input;
        EXPECT_EQ(generator.CachedTextRemovedCustomTag(), shown);
    }
    EXPECT_TRUE(Logged("Not matched closing Tag[</curve>]"));
    // The position refers to the shown text: <size=2> has 8 characters and a is the ninth.
    EXPECT_TRUE(Logged("not found match for [curve,size] at 9"));
}

TEST_F(WidgetsTest, OnlyTheLettersInsideACurveTagAreLifted) {
    ResMgr::Instance();
    Build("<Text name='Words' size='400,100'><CurveEffect curve='1' strength='500'/><ExtendedRichText/></Text>");
    Get<ExtendedRichText>("Words")->SetText("<b>a</b><curve>b</curve>c");
    const Mesh& mesh = Get<Text>("Words")->GetMesh();
    // Tags produce no quads, so letter 1 is the b.
    ASSERT_EQ(mesh.QuadCount(), 3u);
    // Four vertices per letter, so this reads the first corner of each. The curve of 1 times the
    // strength of 500 lifts b far above 250, which the other letters in a box 100 high do not
    // reach.
    for (int letter = 0; letter < 3; ++letter) EXPECT_EQ(mesh.vertices[4 * letter].position.y > 250, letter == 1);

    Mesh flat;
    flat.AddQuad({5, 0}, {5, 0});
    // Without a filter the effect applies to any quad: 0 + 1 * 500 = 500.
    Get<CurveEffect>("Words")->CurveFilter = nullptr;
    Get<CurveEffect>("Words")->ModifyMesh(flat);
    EXPECT_EQ(flat.vertices[0].position.y, 500);
}

}  // namespace
}  // namespace dusk
