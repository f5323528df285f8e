/*
 * Checks what the reward pages hand back, and that they do so once. Open() shows a page with a
 * callback that appends its answer to mResults, the test taps, and Settle() waits and takes all
 * the answers given so far. Results{} therefore means that the page hasn't answered, Results{{}}
 * that it answered with nothing, and two entries that a double tap was taken twice. Later steps
 * often build on the hourglasses and artifacts gained by earlier ones.
 */
#include "engine/input/HitTest.h"
#include "engine/render/Camera.h"
#include "engine/ui/CanvasGroup.h"
#include "framework/core/AvgEventFuncDef.h"
#include "framework/core/Localize.h"
#include "framework/widgets/ControlLook.h"
#include "progression/windows/rewards/AwardArtifactPage.h"
#include "progression/windows/rewards/AwardCardPage.h"
#include "progression/windows/rewards/AwardTarotPage.h"
#include "progression/windows/rewards/GetReward.h"
#include "progression/windows/rewards/InitialCardShowUICtrl.h"
#include "support/driver/OnMapTest.h"
#include "support/tables/TestTables.h"
#include "tables/ConstantTable.h"

namespace dusk {
namespace {

using Ids = std::vector<int>;
using Results = std::vector<Ids>;

class RewardPagesTest : public OnMapTest {
protected:
    template <class Page>
    void Open(typename Page::Param offer) {
        BaseUI::ShowPage<Page>(offer, {&mOwner, [this](const typename Page::Result& result) {
                                           // Unpacks the result by position, so one callback
                                           // serves every page whose result has a single field. It
                                           // is tied to mOwner.
                                           const auto& [ids] = result;
                                           mResults.push_back(ids);
                                       }});
    }

    /// Every result that comes before things are at rest.
    Results Settle() {
        Wait(4);
        // Empties the list as it is read, so the next check sees only newer answers.
        return std::exchange(mResults, {});
    }

    /// A redraw with too few hourglasses opens the shop, where the player buys them and comes back.
    void RedrawThroughTheShop(int price) {
        Tap("RandomBtn");
        UntilWindow("RechargeShopUI");
        Player().AddHourglass(price);
        Tap("RechargeShopUI/BtnClose");
        UntilClosed("RechargeShopUI");
    }

    Results mResults;
};

TEST_F(RewardPagesTest, APickedCardFliesToTheDeckAndIsPaidOnce) {
    Open<AwardCardPage>({{1101, 1102, 1103}, true, true});
    Tap("OKBtn_Award");
    UntilText(Localize("900000"));
    Tap("Grids/0");
    // The second pick replaces the first, which is why 1103 alone is paid.
    Tap("Grids/2");
    // The place is noted now, because the tap after OK goes to the screen and not to a node that
    // might no longer take it. Giving up at that point must not add a second answer.
    const Vec2 giveUp = Reach("AbandonBtn_Award");
    TapTwice("OKBtn_Award");
    TapAt(giveUp);
    Wait(0.8f);
    // The flight ends on the deck's button, so the two positions must meet.
    EXPECT_LT(glm::distance(FindNode("Grids/2")->Position(), FindNode("BtnCardPile")->Position()), 0.01f);
    EXPECT_EQ(Settle(), Results{{1103}});
}

TEST_F(RewardPagesTest, OkNeedsNoPickWhereThereIsNoChoice) {
    const auto expectOkGives = [this](const Ids& ids) {
        TapTwice("OKBtn_Award");
        EXPECT_EQ(Settle(), Results{ids});
    };
    Open<AwardCardPage>({{1101, 1102}, false, false});
    expectOkGives({1101, 1102});
    Open<AwardCardPage>({{1103}, false, true});
    expectOkGives({1103});
    Open<AwardArtifactPage>({{1, 2, 3}, false, "", 16});
    expectOkGives({1, 2, 3});
    // The same offer twice, here with 13 and below with 14. With 13, OK without a pick takes
    // nothing, while with 14 it asks for one first.
    Open<AwardArtifactPage>({{1, 2}, true, "", 13});
    expectOkGives({});

    Open<AwardArtifactPage>({{1, 2}, true, "", 14});
    Tap("OKBtn_Award");
    UntilText(Localize("please_select_a_artifact_title"));
    Tap("Grids/1");
    expectOkGives({2});
}

TEST_F(RewardPagesTest, GivingUpGrantsMaxHpOnceAndOnlyToTheProud) {
    const auto giveUp = [this] {
        Open<AwardCardPage>({{1101, 1102}, true, true});
        TapTwice("AbandonBtn_Award");
    };
    int maxHp = Player().GetMaxHP();
    giveUp();
    EXPECT_EQ(Settle(), Results{{}});
    EXPECT_EQ(Player().GetMaxHP(), maxHp);

    // Adds artifacts until one of them unlocks the effect, so the test needn't know which does.
    for (int id = 101; id < 140 && !Player().IsEventUnLock(EventEnum::Global, AvgEventFuncDef::Pride); ++id)
        Player().AddArtifact(id);
    maxHp = Player().GetMaxHP();
    giveUp();
    // There is no answer yet, since the page that shows the gain has to be confirmed first.
    // Despite the double taps, the maximum rises by 2 just once.
    EXPECT_EQ(Settle(), Results{});
    TapTwice("AwardPropertyPage/OKBtn");
    EXPECT_EQ(Settle(), Results{{}});
    EXPECT_EQ(Player().GetMaxHP(), maxHp + 2);
}

TEST_F(RewardPagesTest, EmptyOffersClose) {
    Open<AwardCardPage>({{}, false, true});
    EXPECT_EQ(Settle(), Results{{}});

    const int gold = Player().Gold;
    // The 7 leads to the GatherID of the table below, whose row gives 30 gold in place of the
    // missing artifacts. With 0, further down, there is nothing to give and the page closes by
    // itself.
    SetTable("ConstantTable", R"([{"ID":12,"Param":7}])");
    SetTable("RandomDivinationTable",
             R"([{"GatherID":7,"Count":1,"ChooseNum":1,"RandomType":1,"Result":1,"Param1":30}])");
    Open<AwardArtifactPage>({{}, true, "", 14});
    UntilText("+30 Gold");
    Tap("OKBtn");
    EXPECT_EQ(Settle(), Results{{}});
    EXPECT_EQ(Player().Gold.Value(), gold + 30);

    SetTable("ConstantTable", R"([{"ID":12,"Param":0}])");
    Open<AwardArtifactPage>({{}, true, "", 14});
    EXPECT_EQ(Settle(), Results{{}});
}

TEST_F(RewardPagesTest, LockedTarotsRefuseAndARedrawIsPaidFor) {
    const int price = Table<ConstantTable>().GetParam(ConstantTable::TarotRedrawCost);
    Open<AwardTarotPage>({{4014}, false, true});
    Tap("OKBtn_Award");
    UntilText(Localize("can_not_select_unlock_tarot"));
    // Coming back from the shop doesn't redraw by itself: the price is still shown and the
    // hourglasses are unspent. They count towards the next step.
    RedrawThroughTheShop(price);
    EXPECT_EQ(TextOf("TxtCost"), std::to_string(price));
    Tap("AbandonBtn_Award");
    EXPECT_EQ(Settle(), Results{{}});

    Player().AddHourglass(price);
    Open<AwardTarotPage>({{4023, 4024, 4025, 4014}, true, true});
    Tap("Grids/0");
    // With the price from before and the one just added, the player holds two. The double tap must
    // use one and leave one.
    TapTwice("RandomBtn");
    EXPECT_EQ(Player().Hourglass.Value(), price);
    EXPECT_EQ(FindNode("Grids")->ChildCount(), 3);
    Tap("OKBtn_Award");
    EXPECT_EQ(Settle(), Results{}) << "the pick went with the old offer";
}

TEST_F(RewardPagesTest, TakeAndRedrawLookUnreadyUntilTheyCanGoAhead) {
    const auto looksReady = [](std::string_view name) { return LooksReady(*FindNode(name)); };
    const int price = Table<ConstantTable>().GetParam(ConstantTable::TarotRedrawCost);
    Open<AwardTarotPage>({{4023, 4024}, false, true});
    Reach("OKBtn_Award");
    // Readiness is judged by looks alone. The buttons still take taps, and the redraw button then
    // leads to the shop.
    EXPECT_FALSE(looksReady("OKBtn_Award")) << "nothing is picked";
    EXPECT_FALSE(looksReady("RandomBtn")) << "no hourglasses";
    Tap("Grids/1");
    EXPECT_TRUE(looksReady("OKBtn_Award"));

    RedrawThroughTheShop(price);
    EXPECT_TRUE(looksReady("RandomBtn"));
}

TEST_F(RewardPagesTest, APileShowsOneFaceForEachDistinctCardAndACopyCanFly) {
    const auto pile = std::make_shared<CardCollection>();
    // Three copies of 1001 and one 1002 make two faces. Only the first bears a count, "x 3", for a
    // single card shows none.
    for (const int id : {1001, 1002, 1001, 1001}) pile->AddCardData(HandCardData::Make(id));
    BaseUI::ShowPage<InitialCardShowUICtrl>({pile});
    UntilText("x 3");
    EXPECT_EQ(FindNodes("CardTemplate").size(), 2);
    EXPECT_EQ(FindNodes("ObjCount").size(), 1);
    Tap("BtnConfirm");
    UntilClosed("InitialCardShowUICtrl");

    Open<AwardCardPage>({{1101, 1102}, true, true});
    Reach("Grids/0");
    BaseUI::ShowPage<GetReward>();
    // The window has to be up before it can be fetched and told to play.
    Wait(0.1f);
    BaseUI::GetWindow<GetReward>()->PlayReward(FindNode("Grids/0"));
    Wait(0.7f);
    // By now the copy has flown to its parent's origin and faded out completely.
    EXPECT_LT(glm::length(FindNode("GetRward/0")->LocalPosition()), 1);
    EXPECT_EQ(FindNode("GetRward/0/Root")->GetComponent<CanvasGroup>()->alpha, 0);
}

TEST_F(RewardPagesTest, AHeldCardsKeywordsStandBesideItAndOnTheScreen) {
    Open<AwardCardPage>({{1102, 1305, 2113}, true, true});
    Wait(1.5f);
    const Rect screen = Camera::WorldRect(nullptr);
    for (const char* card : {"Grids/0", "Grids/1", "Grids/2"}) {
        SCOPED_TRACE(card);
        // Holds the card without letting go, as the keywords are read while it is pressed. The
        // release at the end must come before the next card is pressed.
        Press(ScreenCenterOf(*FindNode(card)));
        Wait(0.3f);
        const Rect face = FindNode(std::string(card) + "/Root/Face/CardTemplate")->WorldBounds();
        const Ref<Node> tips = FindNode(std::string(card) + "/Root/Face/CardTemplate/FaceTips/TrsfDesc/DescParent");
        ASSERT_TRUE(tips);
        const Rect shown = tips->WorldBounds();
        // The keywords may stand on either side of the card, but must neither cover it nor leave
        // the screen to the left or right, which matters most for the outer cards.
        EXPECT_FALSE(shown.Overlaps(face));
        EXPECT_GE(shown.min.x, screen.min.x);
        EXPECT_LE(shown.max.x, screen.max.x);
        Release();
    }
}

}  // namespace
}  // namespace dusk
