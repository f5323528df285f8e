/*
 * Shows a string of letters as a banner of five cards, one letter per entry, and reads the slots
 * back as text with the focused card in brackets. Deck supplies and fills the cards and Card
 * remembers what it was given, so a stale card shows up as a wrong letter. Tests move the banner
 * by a normalized position, by dragging or by deletion. They step frames before reading, because
 * slots and focus are brought up to date there.
 */
#include "framework/widgets/BannerRect.h"

#include "engine/ui/CanvasGroup.h"
#include "support/engine/WidgetTest.h"

namespace dusk {
namespace {

struct Card : Component, IBannerItem {
    Ref<Node> rectTransform() const override { return GetNode(); }
    int Index() const override { return index; }
    void SetFocus(bool value) override { focused = value; }

    int index = -1;
    char face = '?';
    bool focused = false;
};

struct Deck : Object, IBannerData {
    int length() const override { return static_cast<int>(faces.size()); }
    Ref<IBannerItem> GetNewItem() override { return Node::Create("Card")->AddComponent<Card>(); }
    void FillItemWithIndex(const Ref<IBannerItem>& item, int index) override {
        item.As<Card>()->index = index;
        // at() throws for an index outside the text, so a request for an entry that does not exist
        // fails the test.
        item.As<Card>()->face = faces.at(index);
        ++fills;
    }

    std::string faces;
    // Counts the refills, so a test can tell whether cards still in view were left alone.
    int fills = 0;
};

class BannerRectTest : public WidgetTest {
protected:
    void Show(std::string faces, float position = 0, std::string_view settings = "") {
        // The text has to be in place before the banner gets its provider and asks for the length.
        mDeck.faces = std::move(faces);
        Build(fmt::format("<BannerRect name='Banner' size='1920,600' showLength='5' {}/>", settings));
        mBanner = Get<BannerRect>("Banner");
        mBanner->SetDataProvider(&mDeck);
        JumpTo(position);
    }
    void JumpTo(float position) {
        mBanner->ChangeNormalizedPosition(position);
        Frames();
    }
    /// The faces from left to right, the focused one in brackets.
    std::string Faces() const {
        std::string faces;
        for (const Ref<IBannerItem>& slot : mBanner->Slots()) {
            const Card& card = *slot.As<Card>();
            faces += card.focused ? fmt::format("[{}]", card.face) : std::string(1, card.face);
        }
        return faces;
    }
    void DeleteFocused() {
        // The entry leaves the data first, and while the card still knows its index. There is no
        // focused card afterwards until the next frames choose one.
        mDeck.faces.erase(mBanner->focusedItem()->Index(), 1);
        mBanner->DeleteItem(mBanner->focusedItem());
        EXPECT_FALSE(mBanner->focusedItem());
        Frames();
    }
    float FocusedX() const { return mBanner->focusedItem()->rectTransform()->LocalPosition().x; }

    Deck mDeck;
    Ref<BannerRect> mBanner;
};

TEST_F(BannerRectTest, AJumpCentresItsEntryOnTopAndRefillsOnlyNewEntries) {
    // These are 41 entries, so entry i lies at position i / 40.
    Show("abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNO");
    EXPECT_EQ(Faces(), "[a]bcde");
    JumpTo(1);
    EXPECT_EQ(Faces(), "KLMN[O]");
    EXPECT_NEAR(FocusedX(), 0, 0.01);

    // The window moves from s-w to r-v; four cards stay and only r has to be filled.
    JumpTo(20 / 40.f);
    mDeck.fills = 0;
    JumpTo(19 / 40.f);
    EXPECT_EQ(Faces(), "rs[t]uv");
    EXPECT_EQ(mDeck.fills, 1);
    // The last of the five siblings is drawn over the others.
    EXPECT_EQ(mBanner->focusedItem()->rectTransform()->SiblingIndex(), 4);
}

TEST_F(BannerRectTest, ADragTurnsItAndItSettlesOnACardWithinItsEnds) {
    Show("abcdefgh");
    Press({0, 0});
    // Moves in small steps to 220 to the left; the banner then settles exactly on the third card,
    // not between two.
    for (float x = -20; x >= -220; x -= 10) Move({x, 0});
    Release({-220, 0});
    Frames(120);
    EXPECT_EQ(Faces(), "ab[c]de");
    EXPECT_NEAR(FocusedX(), 0, 0.5);

    Press({800, 0});
    // A fast swing across the whole width would pass the end, but the last entry holds it.
    for (float x = 700; x >= -800; x -= 150) Move({x, 0});
    Release({-800, 0});
    Frames(150);
    EXPECT_EQ(Faces(), "defg[h]");
    EXPECT_NEAR(FocusedX(), 0, 0.5);
}

TEST_F(BannerRectTest, AfterARemovalEveryFaceIsTheEntryItStandsFor) {
    Show("abcdef");
    DeleteFocused();
    EXPECT_EQ(Faces(), "[b]cdef");
    JumpTo(1);
    DeleteFocused();
    EXPECT_EQ(Faces(), "bcd[e]");
    // Four entries are left, so this removes the last one too. The cards stay as children and are
    // only hidden.
    for (int i = 0; i < 4; ++i) DeleteFocused();
    EXPECT_EQ(Faces(), "");
    for (const Ref<Node>& child : N("Banner")->Children()) EXPECT_FALSE(child->IsActiveSelf());
}

TEST_F(BannerRectTest, CardsFarFromTheMiddleFadeOutAndTakeNoTaps) {
    Show("abcdefgh", 3 / 7.f, "fadeFrom='1.2' fadeTo='1.8'");
    EXPECT_EQ(Faces(), "bc[d]ef");
    const auto group = [&](char face) {
        // The result is dereferenced unchecked, so the face asked for has to be in one of the
        // slots.
        const auto slot = std::ranges::find(mBanner->Slots(), face,
                                            [](const Ref<IBannerItem>& item) { return item.As<Card>()->face; });
        return (*slot)->rectTransform()->GetComponent<CanvasGroup>();
    };
    // One card away is nearer than fadeFrom 1.2 and fully visible; two away is beyond fadeTo 1.8
    // and gone.
    EXPECT_EQ(group('c')->alpha, 1);
    EXPECT_EQ(group('b')->alpha, 0);
    EXPECT_FALSE(group('b')->blocksRaycasts);
    EXPECT_TRUE(group('c')->blocksRaycasts);
    // On the way to the next entry, the farther cards fade by how far they are.
    mBanner->ChangeNormalizedPosition(3.4f / 7);
    // A step of no time updates the cards without letting the banner turn on to the next entry.
    Service<FrameLoop>().Step(0);
    // f is 5 - 3.4 = 1.6 away, which gives (1.8 - 1.6) / 0.6 = 1/3; c is 1.4 away, which gives
    // 2/3.
    EXPECT_NEAR(group('f')->alpha, 1 / 3.f, 0.01f);
    EXPECT_TRUE(group('f')->blocksRaycasts);
    EXPECT_NEAR(group('c')->alpha, 2 / 3.f, 0.01f);
}

TEST_F(BannerRectTest, AnEmptyListStaysAtRest) {
    // Even an infinite position must not leak into the rotation or the speed when there is nothing
    // to show.
    Show("", std::numeric_limits<float>::infinity());
    Press({0, 0});
    Move({-200, 0});
    Service<FrameLoop>().Step(0);
    EXPECT_EQ(mBanner->ContentRotation(), 0);
    EXPECT_EQ(mBanner->Velocity(), 0);
    EXPECT_FALSE(mBanner->focusedItem());
}

}  // namespace
}  // namespace dusk
