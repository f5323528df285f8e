#include "battle/view/faces/CardTemplate.h"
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

namespace dusk {
namespace {

/// Two of the cards with the longest rules, in both languages.
constexpr int kLongRules = 1515, kAlsoLong = 1320;

using CardListsTest = OnMapTest;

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

TEST_F(CardListsTest, EveryFaceInAListPrintsItsRulesAndTypeAtBodySize) {
    // Five faces stand on the screen in each.
    constexpr std::size_t kFaces = 5;
    const std::vector<int> cards = {kLongRules, kAlsoLong, kLongRules, kAlsoLong, kLongRules};
    const std::vector<Case> cases = {
        Listing<MyCardPileUICtrl>("MyCardPileUI", {}),
        Listing<ForgeUICtrl>("ForgeUI", {.number = 1}),
        Listing<RecycleUICtrl>("RecycleUI", {.Type = RecycleUICtrl::RecycleType::Recyle, .number = 1}),
        Listing<ShopUICtrl>("ShopUI", {.Cards = cards}),
        Listing<AwardCardPage>("AwardCardPage", {cards, true, true, "Choose"}),
        Listing<RandomChangePage>("RandomChange", {5, RandomChangePage::RandomChangeType::Upgrade}),
    };
    for (const char* language : {"English", "Chinese"}) {
        Player().AddUpdatLanguage(language);
        for (const Case& each : cases) {
            SCOPED_TRACE(fmt::format("{} in {}", each.window, language));
            Player().CleanCardPile();
            for (int i = 0; i < 4; ++i) Player().AddIntoCardPile(cards);
            each.show();
            UntilWindow(each.window);
            // Until the slowest, the random change, has dealt its cards and changed them.
            Wait(8);

            std::size_t shown = 0;
            for (const Ref<Node>& face : FindNodes(fmt::format("{}/CardTemplate", each.window))) {
                if (AlphaOf(*face) < 0.5f) continue;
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

}  // namespace
}  // namespace dusk
