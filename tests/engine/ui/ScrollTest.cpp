/*
 * Drags, releases and positions scroll views, then reads the content's offset, the scrollbar and
 * the recycled cells. The column is 1200 high in a view of 400, so its offset runs from 0 at the
 * top to 800 at the bottom. Movement after a release needs frames to play out, so the tests step
 * them before checking where the content rests.
 */
#include "engine/ui/RecyclingList.h"
#include "support/engine/WidgetTest.h"

namespace dusk {
namespace {

class Scroll : public WidgetTest {
protected:
    void BuildColumn() {
        Build(R"(<ScrollRect name='View' size='400' content='Content' scrollbar='Bar'>
            <Node name='Content' anchor='stretch-top' pivot='top' size='0,1200'/>
            <Scrollbar name='Bar' pos='300,0' size='20,400' vertical='true' handle='Thumb'>
              <Node name='Thumb' anchor='stretch'/></Scrollbar></ScrollRect>)");
    }
    float Offset() const { return N("Content")->AnchoredPosition().y; }
};

TEST_F(Scroll, FollowsTheFingerCoastsAndSpringsBack) {
    BuildColumn();
    Press({0, -100});
    for (const float y : {-80.f, -60.f, -40.f}) Move({30, y});
    EXPECT_NEAR(Offset(), 60, 0.01);
    // The finger also moved 30 sideways, which a column must ignore.
    EXPECT_EQ(N("Content")->AnchoredPosition().x, 0);
    Release({30, -40});
    Frames(120);
    EXPECT_GT(Offset(), 150);
    EXPECT_FALSE(Get<ScrollRect>("View")->IsSliding());

    Get<ScrollRect>("View")->SetVerticalNormalizedPosition(1);
    Press({0, 100});
    Move({0, -200});
    // The drag pulls 300 past the top, but the content gives way by less than half of that.
    EXPECT_TRUE(Offset() < 0 && Offset() > -150) << Offset();
    Release({0, -200});
    Frames(30);
    EXPECT_EQ(Offset(), 0);
}

TEST_F(Scroll, TheBarAndTheContentMoveEachOther) {
    BuildColumn();
    const Ref<Scrollbar> bar = Get<Scrollbar>("Bar");
    EXPECT_EQ(bar->Value(), 1);
    EXPECT_NEAR(N("Thumb")->Size().y, 400.0 / 3, 0.01);
    // A bar value of 1 is the top, so 0.25 gives (1 - 0.25) * 800 = 600.
    bar->SetValue(0.25f);
    EXPECT_NEAR(Offset(), 600, 0.01);
    Tap({300, -190});
    EXPECT_NEAR(Offset(), 800, 0.01);

    // Content shorter than the view returns to the top, and the bar no longer takes the pointer.
    N("Content")->SetHeight(100);
    Frames(40);
    EXPECT_EQ(Offset(), 0);
    EXPECT_EQ(NameAt({300, 0}), "");
}

TEST_F(Scroll, ARecyclingListKeepsFewCellsInOrder) {
    Build(R"(<RecyclingList name='List' size='500,100' horizontal='true' content='Content' item='Item'>
        <Node name='Item' size='90'/><HorizontalLayoutGroup name='Content' size='0,100' spacing='10'/></RecyclingList>)");
    const Ref<RecyclingList> list = Get<RecyclingList>("List");
    int made = 0;
    list->onItemCreated += {&mScope, [&] { ++made; }};
    list->onItemFilled += {&mScope, [](const Ref<Node>& cell, int index) { cell->SetName(std::to_string(index)); }};
    const auto cells = [&] {
        std::string names;
        for (const Ref<Node>& cell : N("Content")->Children()) names += cell->Name() + " ";
        return names;
    };

    list->totalCount = 1000;
    list->RefillCells();
    EXPECT_EQ(cells(), "0 1 2 3 4 5 ");
    // Cells repeat every 100, so 0.998 puts the view's left edge near 99,290. Cells 992 to 997
    // show, and one spare at either end makes eight. The jump must reuse cells, as no more than
    // eight are ever made.
    for (const float position : {1.f, 0.998f}) {
        list->SetHorizontalNormalizedPosition(position);
        Frames();
    }
    EXPECT_EQ(cells(), "991 992 993 994 995 996 997 998 ");
    EXPECT_LE(made, 8);

    list->totalCount = 3;
    list->RefillCells();
    Frames();
    EXPECT_EQ(cells(), "0 1 2 ");
    // Three cells are narrower than the view and are centred, which puts the middle one at 0.
    EXPECT_NEAR(N("Content")->Child(1)->Position().x, 0, 0.001);
    list->totalCount = 0;
    list->RefillCells();
    Frames();
    EXPECT_EQ(cells(), "");
}

}  // namespace
}  // namespace dusk
