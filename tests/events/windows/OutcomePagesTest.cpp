/*
 * Shows the two result pages directly on the map, without an event around them, and compares the
 * player before and after. The first test follows a mixed list of outcomes through the card,
 * property and artifact pages, and the second runs the three kinds of change on the same small
 * deck.
 */
#include "events/windows/DivinationPage.h"
#include "events/windows/RandomChangePage.h"
#include "support/driver/OnMapTest.h"
#include "support/tables/TestTables.h"

namespace dusk {
namespace {

using testing::ElementsAre;
using testing::Ne;
using Kind = RandomChangePage::RandomChangeType;
using OutcomePagesTest = OnMapTest;

TEST_F(OutcomePagesTest, DivinationShowsCardsThenLinesThenArtifacts) {
    const int cards = Player().CardPileCount, gold = Player().Gold;
    // The hero is hurt first, so that the heal of 4 has something to restore.
    Player().AddHP(-10);
    BaseUI::ShowPage<DivinationPage>({0,
                                      true,
                                      {{0, "", Outcome::ArtifactsChosen, 1, 2},
                                       {0, "", Outcome::Gold, 30},
                                       {0, "", Outcome::Heal, 4},
                                       {0, "", Outcome::Item, 1, 2},
                                       {0, "", Outcome::CardsGiven, 1, 2}}});
    Wait(3.4f);
    // The card page is open by now, and the gold further down the list is not yet paid.
    EXPECT_EQ(Player().Gold.Value(), gold);
    Tap("AwardCardPage/OKBtn_Award");
    UntilText("+30 Gold");
    EXPECT_TRUE(FindNode("AwardPropertyPage/EffectRoot")->ChildCount() > 0);
    Tap("OKBtn");
    Tap("AwardArtifactPage/Grids/1");
    Tap("OKBtn_Award");
    UntilClosed("DivinationUI");
    EXPECT_EQ(Player().CardPileCount.Value(), cards + 2);
    EXPECT_EQ(Player().GetItems().at(0).number, 2);
    EXPECT_EQ(Player().GetArtifactPlies(false).size(), 1);

    // The page is shown a second time with gold alone, so an effect left over from the heal would
    // be seen.
    BaseUI::ShowPage<DivinationPage>({0, false, {{0, "", Outcome::Gold, 5}}});
    UntilText("+5 Gold");
    EXPECT_EQ(FindNode("AwardPropertyPage/EffectRoot")->ChildCount(), 0) << "the earlier heal is forgotten";
}

TEST_F(OutcomePagesTest, RandomChangesKeepTheirPlacesInTheDeck) {
    const auto change = [this](Kind kind) {
        // The deck is reset for each kind, so the results do not build on one another. Only 1002
        // and 1004 can change: 2001 is already upgraded, and 4023 also stays in its place.
        Player().mListCardPile() = {2001, 1002, 4023, 1004};
        BaseUI::ShowPage<RandomChangePage>({5, kind});
        UntilWindow("RandomChange");
        // The recycling page closes by itself and has no button to tap.
        if (kind != Kind::Recycle) Tap("CloseButton");
        UntilClosed("RandomChange");
        return Player().mListCardPile();
    };
    EXPECT_THAT(change(Kind::Upgrade), ElementsAre(2001, 2002, 4023, 2004));
    EXPECT_THAT(change(Kind::Recycle), ElementsAre(2001, 4023));
    EXPECT_THAT(change(Kind::Change), ElementsAre(2001, Ne(1002), 4023, Ne(1004)));
    SetTable("OccCardTable", "[]");
    EXPECT_THAT(change(Kind::Change), ElementsAre(2001, 1002, 4023, 1004)) << "nothing to change into";
}

}  // namespace
}  // namespace dusk
