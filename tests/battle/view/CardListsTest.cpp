#include "battle/view/faces/CardTemplate.h"
#include "engine/input/HitTest.h"
#include "engine/text/Text.h"
#include "engine/ui/CanvasGroup.h"
#include "events/windows/RandomChangePage.h"
#include "events/windows/services/ForgeUICtrl.h"
#include "events/windows/services/RecycleUICtrl.h"
#include "events/windows/services/ShopUICtrl.h"
#include "player/windows/run/MyCardPileUICtrl.h"
#include "playtest/LayoutCheck.h"
#include "progression/windows/rewards/AwardCardPage.h"
#include "support/driver/OnMapTest.h"
#include "tables/TableData.h"

namespace dusk {
namespace {

/// Two of the cards with the longest rules, in both languages.
constexpr int kLongRules = 1515, kAlsoLong = 1320;

using CardListsTest = OnMapTest;
using namespace std::string_view_literals;

/// How strongly a node is drawn, through the groups above it.
float AlphaOf(const Node& node) {
    float alpha = 1;
    for (Ref<Node> each(const_cast<Node*>(&node)); each; each = each->Parent()) {
        if (const Ref<CanvasGroup> group = each->GetComponent<CanvasGroup>()) alpha *= group->alpha;
    }
    return alpha;
}

/// A window that lists cards.
struct Case {
    const char* window;
    std::function<void()> show, close;
};

template <class T>
Case Listing(const char* window, typename T::Param param) {
    return {window, [param] { BaseUI::ShowPage<T>(param); }, [] { BaseUI::ClosePage<T>(); }};
}

/// Every window that lists cards, each of `cards` from a deck of four of each.
std::vector<Case> Listings(const std::vector<int>& cards) {
    return {
        Listing<MyCardPileUICtrl>("MyCardPileUI", {}),
        Listing<ForgeUICtrl>("ForgeUI", {.number = 1}),
        Listing<RecycleUICtrl>("RecycleUI", {.Type = RecycleUICtrl::RecycleType::Recyle, .number = 1}),
        Listing<ShopUICtrl>("ShopUI", {.Cards = cards}),
        Listing<AwardCardPage>("AwardCardPage", {cards, true, true, "Choose"}),
        Listing<RandomChangePage>("RandomChange", {5, RandomChangePage::RandomChangeType::Upgrade}),
    };
}

/// Deals the deck, and opens the window until the slowest, the random change, has dealt its cards and changed them.
void Open(OnMapTest& test, const Case& listing, const std::vector<int>& cards) {
    GamePlayer& player = GamePlayer::Instance();
    player.CleanCardPile();
    for (int i = 0; i < 4; ++i) player.AddIntoCardPile(cards);
    listing.show();
    test.UntilWindow(listing.window);
    test.Wait(8);
}

/// The faces that show in a window, those with keyword tips alone if `explained`.
std::vector<Ref<Node>> ShownFaces(const Case& listing, bool explained = false) {
    std::vector<Ref<Node>> faces;
    for (const Ref<Node>& face : FindNodes(fmt::format("{}/CardTemplate", listing.window))) {
        const CardInfoTable::Line* line = Table<CardInfoTable>().Find(face->GetComponent<CardTemplate>()->CardID());
        if (AlphaOf(*face) >= 0.5f && (!explained || (line && !line->desc2.empty()))) faces.push_back(face);
    }
    return faces;
}

TEST_F(CardListsTest, EveryFaceInAListPrintsItsRulesAndTypeAtBodySize) {
    // Five faces stand on the screen in each.
    constexpr std::size_t kFaces = 5;
    const std::vector<int> cards = {kLongRules, kAlsoLong, kLongRules, kAlsoLong, kLongRules};
    for (const char* language : {"English", "Chinese"}) {
        Player().AddUpdatLanguage(language);
        for (const Case& each : Listings(cards)) {
            SCOPED_TRACE(fmt::format("{} in {}", each.window, language));
            Open(*this, each, cards);

            std::size_t shown = 0;
            for (const Ref<Node>& face : ShownFaces(each)) {
                ++shown;
                for (const char* part : {"TxtCardDesc", "TxtCardType", "TxtCardName", "TxtEnergy"}) {
                    const Ref<Node> text = face->Find(part);
                    EXPECT_TRUE(text->IsActiveInHierarchy()) << part;
                    EXPECT_NE(text->GetComponent<Text>()->GetText(), "") << part;
                }
            }
            EXPECT_EQ(shown, kFaces);
            for (const LayoutProblem& problem : CheckLayout()) {
                EXPECT_EQ(problem.path.find("CardTemplate"), std::string::npos) << problem.path << ": " << problem.what;
            }
            each.close();
            UntilClosed(each.window);
        }
    }
}

TEST_F(CardListsTest, EveryListExplainsTheKeywordsOfTheCardHeld) {
    const std::vector<int> cards = {kLongRules, kAlsoLong, kLongRules, kAlsoLong, kLongRules};
    for (const Case& each : Listings(cards)) {
        // These spell the card in focus out beside their carousel, its keywords too.
        if (each.window == "ForgeUI"sv || each.window == "RecycleUI"sv) continue;
        SCOPED_TRACE(each.window);
        Open(*this, each, cards);
        const std::vector<Ref<Node>> faces = ShownFaces(each, true);
        ASSERT_FALSE(faces.empty());
        const Ref<Node> tip = faces[0]->Find("DescParent");
        Press(ScreenCenterOf(*faces[0]));
        Wait(1);
        EXPECT_TRUE(tip->IsActiveInHierarchy() && AlphaOf(*tip) > 0.9f);
        Release();
        Step();
        EXPECT_FALSE(tip->IsActiveInHierarchy());
        each.close();
        UntilClosed(each.window);
    }
}

TEST_F(CardListsTest, AHeldCardsTipInTheShopLeavesEveryPriceAndSaleTagInSight) {
    // Hearth, whose two keywords take the tallest tip, in a row of five at a quarter off.
    const std::vector<int> cards(5, 1114);
    for (const char* language : {"English", "Chinese"}) {
        Player().AddUpdatLanguage(language);
        BaseUI::ShowPage<ShopUICtrl>({.Cards = cards, .percent = 7500});
        UntilWindow("ShopUI");
        std::vector<Ref<Node>> kept = FindNodes("ShopUI/BuyBtn");
        for (const Ref<Node>& tag : FindNodes("ShopUI/ObjDiscount")) kept.push_back(tag);
        ASSERT_EQ(kept.size(), 2 * cards.size());
        for (const Ref<Node>& face : FindNodes("ShopUI/CardTemplate")) {
            SCOPED_TRACE(fmt::format("{} at {}", language, ScreenCenterOf(*face).x));
            Press(ScreenCenterOf(*face));
            Wait(1);
            const Rect tip = face->Find("DescParent")->WorldBounds();
            for (const Ref<Node>& each : kept) EXPECT_FALSE(tip.Overlaps(each->WorldBounds())) << each->Path();
            Release();
            Step();
        }
        BaseUI::ClosePage<ShopUICtrl>();
        UntilClosed("ShopUI");
    }
}

}  // namespace
}  // namespace dusk
