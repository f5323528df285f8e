#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "battle/rules/GameController.h"
#include "battle/view/cards/CardUIController.h"
#include "battle/view/cards/CardWorldUICtrl.h"
#include "engine/input/HitTest.h"
#include "engine/render/Camera.h"
#include "engine/render/Graphic.h"
#include "engine/render/Screen.h"
#include "engine/text/Text.h"
#include "player/state/GamePlayer.h"
#include "player/state/TarotManager.h"
#include "playtest/Battle.h"
#include "playtest/Inspect.h"
#include "playtest/LayoutCheck.h"

namespace dusk {
namespace {

/// Less than this, in screen pixels, is the rim of rounding.
constexpr float kSlack = 1.5f;
/// The name ribbon's notched ends and its rim, in its own space.
constexpr Vec2 kRibbonInset{12, 4};

Rect Empty() { return {Vec2(INFINITY), Vec2(-INFINITY)}; }

Rect OnScreen(const Node& node, const Rect& local) {
    const Ref<Camera> camera = CameraOf(node);
    const Affine world = node.World();
    Rect box = Empty();
    for (const Vec2 corner : {local.min, local.max, Vec2(local.min.x, local.max.y), Vec2(local.max.x, local.min.y)}) {
        const Vec2 point = Camera::WorldToScreen(camera.Get(), world.Point(corner));
        box = box.Union({point, point});
    }
    return box;
}

bool Meet(const Rect& a, const Rect& b) {
    const Rect both = a.Intersection(b);
    return both.Width() > kSlack && both.Height() > kSlack;
}

/// The boxes of what a card draws; but for `withGlow`, not its glow, a soft halo meant to spill over its neighbours.
std::vector<Rect> Drawn(const Node& card, bool withGlow = false) {
    std::vector<Rect> boxes;
    for (const Ref<Graphic>& graphic : card.GetComponentsInChildren<Graphic>()) {
        const Node& node = *graphic->GetNode();
        const std::string& name = node.Name();
        const bool glow = name == "glow" || name == "TarotGlow";
        if (!node.IsActiveInHierarchy() || graphic->color.a < 0.02f || (glow && !withGlow)) continue;
        Rect mesh = Empty();
        for (const Vertex& vertex : graphic->GetMesh().vertices) mesh = mesh.Union({vertex.position, vertex.position});
        if (!mesh.IsEmpty()) boxes.push_back(OnScreen(node, mesh));
    }
    return boxes;
}

/// Whether what a card draws, its glow aside, lies over a corner of a box of `node`: in the space of each of its parts,
/// for a card that leans is not the box around it.
bool Covers(const Node& card, const Node& node, const Rect& box) {
    for (const Ref<Graphic>& graphic : card.GetComponentsInChildren<Graphic>()) {
        const Node& part = *graphic->GetNode();
        const bool glow = part.Name() == "glow" || part.Name() == "TarotGlow";
        if (!part.IsActiveInHierarchy() || graphic->color.a < 0.02f || glow) continue;
        Rect mesh = Empty();
        for (const Vertex& vertex : graphic->GetMesh().vertices) mesh = mesh.Union({vertex.position, vertex.position});
        for (const Vec2 corner : {box.min, box.max, Vec2(box.min.x, box.max.y), Vec2(box.max.x, box.min.y)}) {
            const Vec2 there = part.ToLocal(node.World().Point(corner));
            if (Rect(mesh.min + kSlack, mesh.max - kSlack).Contains(there)) return true;
        }
    }
    return false;
}

Rect Union(const std::vector<Rect>& boxes) {
    Rect all = Empty();
    for (const Rect& box : boxes) all = all.Union(box);
    return all;
}

/// What the hand must leave clear, on the screen.
std::vector<std::pair<std::string, Rect>> Controls() {
    std::vector<std::pair<std::string, Rect>> controls;
    for (const char* name : {"BtnEndOfRound", "BtnMyPile", "BtnMyDiscardPile", "Energy/Orb", "myNowEnergy"}) {
        const Ref<Node> node = FindNode(name);
        controls.emplace_back(name, OnScreen(*node, node->LocalRect()));
    }
    return controls;
}

/// Where the letters of a text stand, on the screen.
Rect Ink(const Node& node) {
    Rect ink = Empty();
    for (const Text::Letter& letter : node.GetComponent<Text>()->Letters()) ink = ink.Union(OnScreen(node, letter.ink));
    return ink;
}

/// What a fighter shows of itself that the hand must leave clear: the HP numbers, and the icons and counts of its
/// buffers.
std::vector<std::pair<std::string, Rect>> Fighters() {
    std::vector<std::pair<std::string, Rect>> shown;
    for (const char* name :
         {"myNowHp", "HeroGauge/Slash", "myMaxHp", "enemyNowHp", "MonsterGauge/Slash", "enemyMaxHp"}) {
        const Ref<Node> node = FindNode(name);
        shown.emplace_back(name, Ink(*node));
    }
    for (const char* bar : {"MyBuffBar", "EnemyBuffBar"}) {
        for (const Ref<Node>& icon : FindNodes(fmt::format("{}/BuffIcon", bar))) {
            const Rect box = OnScreen(*icon, icon->LocalRect()).Union(Ink(*icon->Find("TxtBuffNum")));
            shown.emplace_back(fmt::format("{} icon", bar), box);
        }
    }
    return shown;
}

struct Screen {
    int width;
    const char* language;
};

void PrintTo(const Screen& screen, std::ostream* out) { *out << screen.language << " " << screen.width; }

class FullHandTest : public testing::TestWithParam<Screen> {};

// Ten cards of the longest names, at each shape of screen: no card lies over a control, no card over the name of the
// one before it, and the tips of a lifted card keep clear of End Turn.
TEST_P(FullHandTest, TenCardsLeaveTheControlsAndEachOthersNamesClear) {
    Driver driver({.language = GetParam().language, .width = GetParam().width});
    driver.Start();
    EnterBattle(driver, 101, [] {
        GamePlayer& player = GamePlayer::Instance();
        player.mListCardPile() = {1003, 2410, 2314, 2108, 2112, 2519, 2406, 2213, 2218, 2116};
        player.PlayerData().draw_card = PlayerData::HandLimit;
    });
    UntilHeroTurn(driver);
    driver.Wait(2.5f);
    const auto& hand = CardWorldUICtrl::Current().HandCardList();
    ASSERT_EQ(hand.size(), 10u);

    for (std::size_t i = 0; i < hand.size(); ++i) {
        const Node& card = *hand[i]->GetNode();
        const Rect face = Union(Drawn(card)).Union(OnScreen(card, card.LocalRect()));
        for (const auto& [name, box] : Controls()) EXPECT_FALSE(Meet(face, box)) << "card " << i << " over " << name;

        const Ref<Node> name = card.Find("TxtSpineName");
        ASSERT_TRUE(name->IsActiveInHierarchy());
        const Ref<Text> text = name->GetComponent<Text>();
        ASSERT_FALSE(text->Letters().empty());
        // Each letter, an upgrade's "+" too, lies on the ribbon: inside its rim and short of the notches at its ends.
        const Ref<Node> ribbon = card.Find("SpineRibbon");
        const Rect local = ribbon->LocalRect();
        const Rect body{local.min + kRibbonInset, local.max - kRibbonInset};
        for (const Text::Letter& letter : text->Letters()) {
            for (const Vec2 corner : {letter.ink.min, letter.ink.max}) {
                const Vec2 onRibbon = ribbon->ToLocal(name->World().Point(corner));
                EXPECT_TRUE(Rect(body.min - kSlack, body.max + kSlack).Contains(onRibbon))
                    << text->GetText() << " past its ribbon at " << onRibbon.x << ", " << onRibbon.y;
            }
        }
        for (std::size_t later = i + 1; later < hand.size(); ++later) {
            for (const Rect& cover : Drawn(*hand[later]->GetNode())) {
                for (const Text::Letter& letter : text->Letters()) {
                    EXPECT_FALSE(Meet(OnScreen(*name, letter.ink), cover))
                        << text->GetText() << " under card " << later;
                }
            }
        }
    }

    const Rect endTurn = Controls().front().second;
    for (const auto& card : std::vector(hand.begin(), hand.end())) {
        driver.Press(driver.Reach(card->GetNode()));
        driver.Wait(1);
        for (const Ref<Node>& box : FindNodes("DescParent/DescItem")) {
            if (box->IsActiveInHierarchy()) EXPECT_FALSE(Meet(Union(Drawn(*box)), endTurn)) << card->data()->ID;
        }
        driver.Release();
        driver.Wait(0.5f);
    }
    EXPECT_EQ(driver.Faults(), std::vector<std::string>{});
}

// Both fighters with a full row of buffers of two-digit counts: the resting hand of any size, glow and all, lies below
// them and the HP numbers, and so does a lifted card beside them, with its glow and its keyword boxes.
TEST_P(FullHandTest, TheHandLeavesTheFightersHpAndBuffersClear) {
    for (const int cards : {1, 2, 5, 8, 10}) {
        SCOPED_TRACE(fmt::format("{} cards", cards));
        Driver driver({.language = GetParam().language, .width = GetParam().width});
        driver.Start();
        EnterBattle(driver, 101, [cards] {
            GamePlayer& player = GamePlayer::Instance();
            player.mListCardPile() = {1003, 2410, 2314, 2108, 2112, 2519, 2406, 2213, 2218, 2116};
            player.PlayerData().draw_card = cards;
        });
        UntilHeroTurn(driver);
        const auto battle = CurrentBattle();
        for (PlayerData* fighter : {&battle->Hero(), &battle->Monster()}) {
            for (const int buffer : {100004, 100005, 100007, 100008, 100011}) fighter->AddBuffer(buffer, 88);
        }
        driver.Wait(2.5f);
        const auto& hand = CardWorldUICtrl::Current().HandCardList();
        ASSERT_EQ(hand.size(), static_cast<std::size_t>(cards));
        const auto fighters = Fighters();
        ASSERT_EQ(fighters.size(), 6u + 10u);

        for (std::size_t i = 0; i < hand.size(); ++i) {
            for (const Rect& box : Drawn(*hand[i]->GetNode(), true)) {
                for (const auto& [name, shown] : fighters)
                    EXPECT_FALSE(Meet(box, shown)) << "card " << i << " over " << name;
            }
        }
        for (const auto& card : std::vector(hand.begin(), hand.end())) {
            driver.Press(driver.Reach(card->GetNode()));
            driver.Wait(1);
            std::vector<Rect> lifted = Drawn(*card->GetNode(), true);
            for (const Ref<Node>& box : FindNodes("DescParent/DescItem")) lifted.push_back(Union(Drawn(*box)));
            for (const Rect& box : lifted) {
                for (const auto& [name, shown] : fighters)
                    EXPECT_FALSE(Meet(box, shown)) << card->data()->ID << " over " << name;
            }
            driver.Release();
            driver.Wait(0.5f);
        }
        EXPECT_EQ(driver.Faults(), std::vector<std::string>{});
    }
}

// Five cards, as many as a hand holds before the next card must lie over their rules: each card's rules lie clear of
// the next card, letter by letter.
TEST_P(FullHandTest, FiveCardsLeaveEachOthersRulesWhole) {
    Driver driver({.language = GetParam().language, .width = GetParam().width});
    driver.Start();
    EnterBattle(driver, 101, [] {
        GamePlayer& player = GamePlayer::Instance();
        player.mListCardPile() = {1003, 2410, 2314, 2108, 2112};
        player.PlayerData().draw_card = 5;
    });
    UntilHeroTurn(driver);
    driver.Wait(2.5f);
    ASSERT_EQ(CardWorldUICtrl::Current().HandCardList().size(), 5u);
    std::vector<std::string> rules;
    for (const LayoutProblem& problem : CheckLayout()) {
        if (problem.path.find("TxtHandDesc") != std::string::npos) rules.push_back(problem.path + ": " + problem.what);
    }
    EXPECT_THAT(rules, testing::IsEmpty());
}

// Six cards and more, up to as many as leave room at the hand's size for every word of rules that climb over the
// picture: each card's rules narrow to lie clear of the cards after it, letter by letter. Beyond that the next card
// lies over them by design.
TEST_P(FullHandTest, ACrowdedHandNarrowsTheRulesToLeaveThemWhole) {
    const bool chinese = std::string_view(GetParam().language) == "Chinese";
    const std::vector<int> deck = chinese ? std::vector{2304, 2313, 2401, 2402, 2406, 2407, 2501, 2502, 2506}
                                          : std::vector{2416, 1416, 1113, 2113, 1405, 1302, 2302, 1104, 1513};
    const int most = GetParam().width == 1920 ? (chinese ? 8 : 6) : (chinese ? 9 : 8);
    for (int cards = 6; cards <= most; ++cards) {
        SCOPED_TRACE(fmt::format("{} cards", cards));
        Driver driver({.language = GetParam().language, .width = GetParam().width});
        driver.Start();
        EnterBattle(driver, 101, [&] {
            GamePlayer& player = GamePlayer::Instance();
            player.mListCardPile() = deck;
            player.PlayerData().draw_card = cards;
        });
        UntilHeroTurn(driver);
        driver.Wait(2.5f);
        const auto& hand = CardWorldUICtrl::Current().HandCardList();
        ASSERT_EQ(hand.size(), static_cast<std::size_t>(cards));
        for (std::size_t i = 0; i < hand.size(); ++i) {
            const Ref<Node> rules = hand[i]->GetNode()->Find("TxtHandDesc");
            const Ref<Text> text = rules->GetComponent<Text>();
            ASSERT_FALSE(text->Letters().empty());
            EXPECT_FALSE(text->Overflows()) << text->GetText();
            for (std::size_t later = i + 1; later < hand.size(); ++later) {
                for (const Text::Letter& letter : text->Letters()) {
                    EXPECT_FALSE(Covers(*hand[later]->GetNode(), *rules, letter.ink))
                        << text->GetText() << " under card " << later;
                }
            }
        }
        EXPECT_EQ(driver.Faults(), std::vector<std::string>{});
    }
}

// Five owned tarots of the longest rules, so that a tarot stands in each place of the hand, at every shape of screen
// and a small one: each prints its rules whole, on the screen and clear of the next card.
TEST(TarotHandTest, FiveTarotsPrintTheirRulesWholeOnTheScreen) {
    struct Shape {
        int width, height;
        const char* language;
        std::vector<int> tarots;
    };
    const std::vector english{5022, 5021, 5006, 4023, 5002}, chinese{5022, 5006, 5021, 4023, 4025};
    for (const Shape& shape : {Shape{1920, 1080, "English", english}, Shape{2400, 1080, "English", english},
                               Shape{2520, 1080, "English", english}, Shape{1024, 768, "English", english},
                               Shape{1920, 1080, "Chinese", chinese}, Shape{2400, 1080, "Chinese", chinese},
                               Shape{2520, 1080, "Chinese", chinese}, Shape{1024, 768, "Chinese", chinese}}) {
        SCOPED_TRACE(fmt::format("{} {}x{}", shape.language, shape.width, shape.height));
        Driver driver({.language = shape.language, .width = shape.width, .height = shape.height});
        driver.Start();
        EnterBattle(driver, 101, [&] {
            GamePlayer& player = GamePlayer::Instance();
            player.tarotManager().AddIntoTarotCards(shape.tarots);
            player.mListCardPile() = shape.tarots;
            player.PlayerData().draw_card = 5;
        });
        UntilHeroTurn(driver);
        driver.Wait(2.5f);
        const auto& hand = CardWorldUICtrl::Current().HandCardList();
        ASSERT_EQ(hand.size(), 5u);
        const Rect screen{Vec2(-kSlack), ScreenSize() + kSlack};
        for (std::size_t i = 0; i < hand.size(); ++i) {
            SCOPED_TRACE(fmt::format("place {}", i));
            // Whichever of the tarot look's texts prints the rules in the fan.
            Ref<Node> rules;
            for (const char* name : {"TxtTarotDesc", "TxtTarotHandDesc"}) {
                const Ref<Node> node = hand[i]->GetNode()->Find(name);
                if (node && node->IsActiveInHierarchy()) rules = node;
            }
            ASSERT_TRUE(rules);
            const Ref<Text> text = rules->GetComponent<Text>();
            ASSERT_FALSE(text->Letters().empty());
            EXPECT_FALSE(text->Overflows()) << text->GetText();
            for (const Text::Letter& letter : text->Letters()) {
                const Rect ink = OnScreen(*rules, letter.ink);
                EXPECT_TRUE(screen.Contains(ink.min) && screen.Contains(ink.max))
                    << text->GetText() << ": a letter at " << ink.min.x << ", " << ink.min.y << " to " << ink.max.x
                    << ", " << ink.max.y;
                for (std::size_t later = i + 1; later < hand.size(); ++later)
                    EXPECT_FALSE(Covers(*hand[later]->GetNode(), *rules, letter.ink)) << text->GetText();
            }
        }
        std::vector<std::string> problems;
        for (const LayoutProblem& problem : CheckLayout()) {
            if (problem.path.find("TarotContent") != std::string::npos)
                problems.push_back(problem.path + ": " + problem.what);
        }
        EXPECT_THAT(problems, testing::IsEmpty());
        EXPECT_EQ(driver.Faults(), std::vector<std::string>{});
    }
}

INSTANTIATE_TEST_SUITE_P(Shapes, FullHandTest,
                         testing::Values(Screen{1920, "English"}, Screen{2400, "English"}, Screen{2520, "English"},
                                         Screen{1920, "Chinese"}, Screen{2520, "Chinese"}),
                         [](const auto& info) { return fmt::format("{}{}", info.param.language, info.param.width); });

}  // namespace
}  // namespace dusk