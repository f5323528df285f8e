/*
 * Tests the shop, the forge and the recycling window, both inside an event and opened directly
 * with settings that no event needs to supply. Prices are measured as the gold that a press takes,
 * and decks are compared as lists of card numbers. Gold and deck are set before the press that
 * depends on them, often to the exact price or one coin less.
 */
#include "events/windows/services/ForgeUICtrl.h"
#include "events/windows/services/RecycleUICtrl.h"
#include "events/windows/services/ShopUICtrl.h"
#include "framework/core/ExecutePureEvents.h"
#include "framework/widgets/ControlLook.h"
#include "support/driver/EventTest.h"
#include "support/tables/TestTables.h"

namespace dusk {
namespace {

using Ids = std::vector<int>;
using RecycleType = RecycleUICtrl::RecycleType;

// Added to a card's number by an upgrade: 1101 becomes 2101.
constexpr int kUpgrade = 1000;

class EventServicesTest : public EventTest {
protected:
    // The pile is emptied first, since the second call only adds to it.
    static void SetDeck(Ids cards) {
        Player().CleanCardPile();
        Player().AddIntoCardPile(std::move(cards));
    }

    static int FocusedCard() {
        const auto carousel = FindNode("BannerView")->GetComponent<BannerRect>();
        return carousel->focusedItem().As<DeckServiceWindow::CardItem>()->CardID();
    }

    /// Presses the service's button, and gives the gold that it took.
    int Use(std::string_view button) {
        const int gold = Gold();
        // The double tap would reveal a service that charges twice. A negative result means that
        // gold came in, as with a bonus.
        TapTwice(button);
        Wait(1.5f);
        return gold - Gold();
    }
};

TEST_F(EventServicesTest, TheShopChargesTheBestDiscountOnce) {
    Enter(EventEnum::Merchant, 3001, {12, 23, 24});
    const std::size_t cards = Deck().size();
    // One coin short of the reduced price, 60 percent of 35. Two discount unlocks are held, but 21
    // shows that they are not added up.
    Player().SetGold(20);
    Choose(12);
    EXPECT_EQ(Use("ShopUI/BuyBtn"), 0);
    EXPECT_EQ(TextOf("ShopUI/NewCostText"), "35");
    EXPECT_EQ(TextOf("ShopUI/CostText"), "21");
    EXPECT_FALSE(FindNode("BtnRefresh"));

    Player().SetGold(50);
    EXPECT_EQ(Use("ShopUI/BuyBtn"), 21);
    EXPECT_EQ(Deck().size(), cards + 1);
    EXPECT_TRUE(IsTextShown("Sold"));
    GoBack();
    EXPECT_EQ(Offered(), (Ids{1, 2, 3}));
}

TEST_F(EventServicesTest, RestockingGrowsDearerAndSellsNothingStaleOrOwned) {
    GiveUnlock(EventEnum::Merchant, 21);
    Player().AddArtifact(1);
    Player().SetGold(1000);
    // Artifact 1 is already owned and is also all that a restock brings, so after the first
    // refresh there must be nothing left to buy.
    BaseUI::ShowPage<ShopUICtrl>(
        {.Cards = {2, 3, 4}, .artifactOrCard = ShopItem::kArtifact, .OnRefreshCardCallBack = [] { return Ids{1}; }});
    EXPECT_GT(Use("ShopUI/BuyBtn"), 0);
    EXPECT_EQ(Player().mArtifactIDList().back(), 2);

    Player().SetGold(45);
    // The refresh costs 15, then 30, which empties the purse. The third tap at a price of 45 is
    // refused and leaves the gold at 0.
    for (const int left : {30, 0, 0}) {
        Tap("BtnRefresh");
        EXPECT_EQ(Gold(), left);
    }
    EXPECT_EQ(TextOf("TxtRefreshCost"), "45");
    EXPECT_EQ(FindNodes("ShopUI/BuyBtn").size(), 1u);
    Player().SetGold(1000);
    // The purse is full again, so only the ownership can be the reason that nothing is sold.
    EXPECT_EQ(Use("ShopUI/BuyBtn"), 0);
}

TEST_F(EventServicesTest, TheForgeFollowsItsPricesAndStopsAtTheTopLevel) {
    SetDeck({1101, 1102, 1103});
    // Enough for one paid upgrade: the first is free with unlock 21, the next costs 45, and the
    // last is refused for lack of gold.
    Player().SetGold(45);
    Enter(EventEnum::Forging, 7001, {21});
    Choose(2);
    EXPECT_EQ(Use("ForgeBtn"), 0);
    // The same card is still in front and is already upgraded, so neither gold nor a use may go.
    EXPECT_EQ(Use("ForgeBtn"), 0);
    UntilText("This card is fully upgraded");
    // The button and the price agree with the tip.
    EXPECT_FALSE(LooksReady(*FindNode("ForgeBtn")));
    EXPECT_FALSE(FindNode("CostGoldText"));
    TurnCarousel(*this, -1);
    EXPECT_TRUE(LooksReady(*FindNode("ForgeBtn")));
    EXPECT_EQ(TextOf("CostGoldText"), "45");
    EXPECT_EQ(Use("ForgeBtn"), 45);
    TurnCarousel(*this, -1);
    EXPECT_EQ(Use("ForgeBtn"), 0);
    EXPECT_EQ(Deck(), (Ids{1101, 1102 + kUpgrade, 1103 + kUpgrade}));
}

TEST_F(EventServicesTest, ACoastingCarouselDoesNotChangeWhichCardGoes) {
    SetDeck({1101, 1102, 1103, 1104, 1105, 1106, 1201, 1202, 1203, 1204, 1205, 1206});
    Ids deck = Deck();
    BaseUI::ShowPage<RecycleUICtrl>({.Type = RecycleType::Recyle, .number = 5});
    const Vec2 button = Reach("RecycleBtn");
    const Vec2 from = Reach("BannerView");
    Press(from);
    for (int i = 1; i <= 4; ++i) MoveTo(from - Vec2(260 * i, 0));
    Release();
    Press(button);
    // Must be read between press and release, while the carousel still coasts. The card in front
    // at this moment is the one that has to go.
    const int pressed = FocusedCard();
    Release();
    Wait(0.8f);
    // Without this the test would prove nothing: the carousel has to have moved on to another card
    // after the press.
    ASSERT_NE(FocusedCard(), pressed);
    Wait(1);
    std::erase(deck, pressed);
    EXPECT_EQ(Deck(), deck);
}

TEST_F(EventServicesTest, RemovalsTakeTheCardShownDownToAnEmptyDeck) {
    SetDeck({1101, 1102, 1103});
    Player().SetGold(500);
    Enter(EventEnum::Recycle, 6001, {21});
    Choose(2);
    TurnCarousel(*this, -2);
    for (const int price : {0, 50, 70}) {
        // The expected deck is worked out before the press, as the front card changes with the
        // removal. The three prices add up to 120 of 500 gold, so the later refusal is due to the
        // empty deck.
        Ids left = Deck();
        std::erase(left, FocusedCard());
        EXPECT_EQ(Use("RecycleBtn"), price);
        EXPECT_EQ(Deck(), left);
    }
    EXPECT_EQ(Use("RecycleBtn"), 0);
    GoBack();
    EXPECT_EQ(Offered(), (Ids{1, 3}));
}

TEST_F(EventServicesTest, ACopyIsPaidOnceAndEndsTheVisit) {
    SetDeck({1101});
    Player().SetGold(200);
    Enter(EventEnum::Recycle, 6001, {11});
    Choose(11);
    // The purse would allow four copies, but the second tap must not buy another.
    EXPECT_EQ(Use("CopyBtn"), 50);
    CollectUntilBack();
    EXPECT_EQ(Deck(), (Ids{1101, 1101}));
}

TEST_F(EventServicesTest, AChangeThatFindsNoCardCostsNothing) {
    SetDeck({1101});
    BaseUI::ShowPage<RecycleUICtrl>({.Type = RecycleType::Change, .number = 2, .CostMoney = true, .costList = {10}});
    EXPECT_EQ(Use("ChangeBtn"), 10);
    const Ids changed = Deck();
    EXPECT_NE(changed, Ids{1101});
    // The carousel has to show the new card, not the one that was given away.
    EXPECT_EQ(changed, Ids{FocusedCard()});

    // With no card to change into, the price must not be taken.
    SetTable("CardClassifyTable", "[]");
    EXPECT_EQ(Use("ChangeBtn"), 0);
    EXPECT_EQ(Deck(), changed);
}

TEST_F(EventServicesTest, TheTimedCloseDoesNotOutliveItsShowing) {
    // The closing callback opens the forge again at once. A timer started by the only use of the
    // first showing must not close the second one during the wait.
    BaseUI::ShowPage<ForgeUICtrl>({.number = 1}, {&mOwner, [] { BaseUI::ShowPage<ForgeUICtrl>({.number = 1}); }});
    Tap("ForgeBtn");
    GoBack();
    Wait(6);
    EXPECT_TRUE(CanTap("ForgeBtn"));
}

TEST_F(EventServicesTest, WithoutATopBarAForgeClosesWhenNothingIsLeftToDo) {
    for (const Ref<Object>& bar : ExecutePureEvents::Handlers()) ExecutePureEvents::UnRegeisterEvent(bar.Get());
    SetDeck({1101});
    // The card is already upgraded on the second visit. The window must still count 3 free uses
    // again and close, with the deck unchanged.
    for (int visit = 0; visit < 2; ++visit) {
        BaseUI::ShowPage<ForgeUICtrl>({.number = 3});
        Reach("ForgeBtn");
        EXPECT_EQ(TextOf("FreeCountText"), "Free uses: 3");
        Tap("ForgeBtn");
        UntilClosed("ForgeUI");
        EXPECT_EQ(Deck(), Ids{1101 + kUpgrade});
    }
}

// The condition is 2, so the first removal pays nothing, and the second and third pay 7 each.
TEST_F(EventServicesTest, RemovalsPayTheirBonusFromTheAgreedCountOn) {
    SetTable("RandomDivinationTable", R"([{"GatherID": 1, "Result": 1, "Param1": 7}])");
    BaseUI::ShowPage<RecycleUICtrl>({.Type = RecycleType::Recyle, .number = 5, .condition = 2, .bonusGather = 1});
    EXPECT_EQ(Use("RecycleBtn"), 0);
    EXPECT_EQ(Use("RecycleBtn"), -7);
    // The bonus page has to be confirmed before the next card can be removed.
    Tap("AwardPropertyPage/OKBtn");
    EXPECT_EQ(Use("RecycleBtn"), -7);
}

}  // namespace
}  // namespace dusk
