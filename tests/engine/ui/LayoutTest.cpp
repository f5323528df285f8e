/*
 * Lays out children in horizontal, vertical and grid groups and compares their boxes as text. A
 * table of cases covers alignment, spacing, padding and sizing; the later tests cover when a
 * layout runs again and how sizes travel up from an element or a text to its groups. The fixture
 * turns node rectangles into the strings that are compared.
 */
#include "engine/text/Text.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/LayoutGroup.h"
#include "support/engine/WidgetTest.h"

namespace dusk {
namespace {

class Layout : public WidgetTest {
protected:
    /// "left,top widthxheight" of each active child, from the group's top left corner.
    std::string Boxes(std::string_view name = "G") const {
        // Node space has y pointing up, so the distance from the top is the group's upper edge
        // minus the child's. A child above the group therefore gets a negative top.
        const Rect outer = N(name)->LocalRect();
        std::string boxes;
        for (const Ref<Node>& child : N(name)->Children()) {
            if (!child->IsActiveSelf()) continue;
            const Rect box{child->LocalRect().min + child->LocalPosition(),
                           child->LocalRect().max + child->LocalPosition()};
            boxes +=
                fmt::format("{},{} {}x{}; ", std::lround(box.min.x - outer.min.x), std::lround(outer.max.y - box.max.y),
                            std::lround(box.Width()), std::lround(box.Height()));
        }
        return boxes;
    }
};

TEST_F(Layout, PlacesChildren) {
    const std::string two = "<Node size='100,40'/><Node size='50,20' pivot='top-right'/>";
    // The group is 400 by 200. With spacing 10 the first row is 100 + 10 + 50 = 160 wide, so it
    // starts at (400 - 160) / 2 = 120. Expanding shares the spare 250 as 125 each, and controlled
    // widths of 600 and 200 shrink to 300 and 100. A grid with fixed rows fills downwards first,
    // and unused columns do not shift the centring.
    const struct {
        std::string tag, attributes, children, expected;
    } cases[] = {
        {"Horizontal", "spacing='10'", two, "120,80 100x40; 230,90 50x20; "},
        {"Horizontal", "spacing='-30' align='top-left' padding='5,7,0,0'", two, "5,7 100x40; 75,7 50x20; "},
        {"Vertical", "align='bottom-right'", two + "<Node size='9' active='false'/>",
         "300,140 100x40; 350,180 50x20; "},
        {"Horizontal", "expand='both'", two, "0,0 225x200; 225,0 175x200; "},
        {"Horizontal", "control='width'", "<Node size='600,10'/><Node size='200,10'/>", "0,95 300x10; 300,95 100x10; "},
        {"Vertical", "align='top'", "<Node size='0,30' anchor='stretch-x' margin='10,0'/>", "10,0 380x30; "},
        {"Horizontal", "align='left'", "<Node size='10'><LayoutElement ignore='true'/></Node><Node size='10'/>",
         "195,95 10x10; 0,95 10x10; "},
        {"Grid", "cell='150,50' spacing='10' align='top'", two + "<Node/>",
         "45,0 150x50; 205,0 150x50; 45,60 150x50; "},
        {"Grid", "cell='50' rows='2' align='top-left'", two + "<Node/>", "0,0 50x50; 0,50 50x50; 50,0 50x50; "},
        {"Grid", "cell='100' columns='4'", "<Node/>", "150,50 100x100; "},
    };
    for (const auto& [tag, attributes, children, expected] : cases) {
        Build(
            fmt::format("<{0}LayoutGroup name='G' size='400,200' {1}>{2}</{0}LayoutGroup>", tag, attributes, children));
        EXPECT_EQ(Boxes(), expected) << tag << " " << attributes;
    }
}

TEST_F(Layout, RunsOnlyWhenDirty) {
    Build("<GridLayoutGroup name='G' size='200,100' cell='100'><Node name='A'/><Node name='B'/></GridLayoutGroup>");
    N("A")->SetLocalPosition({-50, 300});
    Frames(3);
    // The moved child stays put over three frames, since a changed position does not make the
    // group dirty; switching the group off and on does.
    EXPECT_EQ(Boxes(), "0,-300 100x100; 100,0 100x100; ");
    N("G")->SetActive(false);
    N("G")->SetActive(true);
    Frames();
    EXPECT_EQ(Boxes(), "0,0 100x100; 100,0 100x100; ");
    N("A")->Destroy();
    Frames(2);
    EXPECT_EQ(Boxes(), "50,0 100x100; ");
}

TEST_F(Layout, AListClosesUpAsAnElementShrinks) {
    Build(R"(<VerticalLayoutGroup name='G' size='100,0' spacing='10'><ContentSizeFitter/>
        <Node name='A'><LayoutElement preferred='100,80'/></Node><Node size='100,20'/></VerticalLayoutGroup>)");
    EXPECT_EQ(N("G")->Size().y, 110);
    Get<LayoutElement>("A")->PreferredSizeTo({100, 0}, 0.1f);
    Frames(5);
    EXPECT_EQ(N("G")->Size().y, 30);
    // The spacing of 10 stays even beside an element of no height, so the total falls from 80 + 10
    // + 20 to 30.
    EXPECT_EQ(Boxes(), "0,0 100x0; 0,10 100x20; ");
}

TEST_F(Layout, NestedGroupsGrowWithWrappedTextWhileInactive) {
    Build(R"(<VerticalLayoutGroup name='G' size='300,0' padding='10' control='height' expand='width' active='false'>
        <ContentSizeFitter/>
        <VerticalLayoutGroup name='Inner' control='both'><Text name='Words' text='One'/></VerticalLayoutGroup>
        </VerticalLayoutGroup>)");
    const Ref<Text> words = Get<Text>("Words");
    const float oneLine = N("G")->Size().y;
    words->SetText("A sentence that is much too long for one line of this narrow box");
    // Runs the layout directly, as the group is inactive. The text gets 300 less 10 of padding on
    // both sides, and its wrapped height then sets the height of both groups.
    UpdateLayouts();
    EXPECT_EQ(N("Words")->Size().x, 280);
    EXPECT_GT(N("G")->Size().y, oneLine + 60);
    EXPECT_NEAR(N("G")->Size().y, words->PreferredHeight() + 20, 0.01);
}

}  // namespace
}  // namespace dusk
