/*
 * Plays battles through simulated presses and drags, and compares the hand on the screen with the
 * hand that the rules keep. The link between the two is the card: a screen object gives it through
 * data(), and the card points back through AttachedGO. Moves and changes of look take time, so the
 * tests wait for them to settle before they compare, and they end by expecting no faults from the
 * driver or an exact match with the rules.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "battle/rules/GameController.h"
#include "battle/view/cards/CardUIController.h"
#include "battle/view/cards/CardWorldUICtrl.h"
#include "engine/text/Text.h"
#include "player/state/GamePlayer.h"
#include "playtest/Battle.h"
#include "support/driver/Gauges.h"
#include "tables/TableData.h"

namespace dusk {
namespace {

// Only cards with a price go into the random decks.
std::vector<int> HeroCardIDs() {
    std::vector<int> ids;
    for (const auto& line : Table<CardInfoTable>().table) {
        if (line.buyCost > 0) ids.push_back(line.ID);
    }
    return ids;
}

// Asks for the current battle at each call, so it needs one to be running.
PlayerData& Hero() { return CurrentBattle()->Hero(); }

/// Once everything has landed, the screen holds one object for each card of the hand, and no other.
void ExpectScreenEqualsRules(Driver& driver) {
    driver.Wait(3.5f);
    // A set compares the cards whatever their order, but would hide two objects showing the same
    // card; the count of card objects below catches that, and also an object that has dropped out
    // of the hand's list.
    std::set<CardPtr> shown;
    for (const auto& object : CardWorldUICtrl::Current().HandCardList()) {
        shown.insert(object->data());
        EXPECT_EQ(object->data()->AttachedGO, object->GetNode());
        EXPECT_LT(object->GetNode()->Position().y, -3);
    }
    const auto& hand = Hero().cardInHand().Datas();
    EXPECT_EQ(shown, std::set(hand.begin(), hand.end()));
    EXPECT_EQ(CardWorldUICtrl::Current().GetComponentsInChildren<CardUIController>().size(), hand.size());
    ExpectGaugesEqualRules();
}

class HastyHandTest : public testing::TestWithParam<int> {};

// Up to eight quick drags a turn, for five turns or until the battle ends, with no wait between
// them, so that a card can be grabbed while others are still moving.
TEST_P(HastyHandTest, TheScreenAgreesWithTheRulesAfterOverlappingDrags) {
    std::mt19937 dice(GetParam());
    Driver driver;
    driver.Start();
    // The seed picks the battle too: seed 1 gives 100 * 2 + 1 + 1 = 202, seed 3 gives 104 and seed
    // 9 gives 101. Seeds nine apart share a battle but differ in deck and drags.
    EnterBattle(driver, 100 * (1 + GetParam() % 3) + 1 + GetParam() % 9, [&] {
        GamePlayer& player = GamePlayer::Instance();
        player.CleanCardPile();
        // Draws 25 different cards, since sampling takes no element twice.
        std::ranges::sample(HeroCardIDs(), std::back_inserter(player.mListCardPile()), 25, dice);
        player.AddProperty(static_cast<int>(AttrEnum::MaxSP), 3);
        player.AddProperty(static_cast<int>(AttrEnum::MaxHP), 100);
    });
    for (int turn = 0; turn < 5; ++turn) {
        UntilHeroTurn(driver);
        for (int drag = 0; drag < 8 && !CurrentBattle()->IsOver(); ++drag) {
            // Starts somewhere from x = 600 to 1319 near the bottom of the screen; where no card
            // lies there, the drag moves nothing.
            const Vec2 from(600 + dice() % 720, 100);
            driver.Press(from);
            driver.MoveTo(from + Vec2(0, 500));
            driver.Release();
        }
        // The last drags may have ended the battle, and then there is no hand left to compare.
        UntilHeroTurn(driver);
        if (CurrentBattle()->IsOver()) break;
        ExpectScreenEqualsRules(driver);
        driver.Tap("BtnEndOfRound");
        driver.Wait(0.5f);
    }
    EXPECT_EQ(driver.Faults(), std::vector<std::string>{});
}

// The end of the range is left out, so the seeds run from 1 to 18.
INSTANTIATE_TEST_SUITE_P(Seeds, HastyHandTest, testing::Range(1, 19));

TEST(HandTest, ARefusedCardSaysWhyAndStaysInTheHand) {
    Driver driver;
    driver.Start();
    EnterBattle(driver, 109);
    // Plays on until no card can be used, so that whatever is left is refused. The hand must still
    // hold a card by then, for its first one is dragged next.
    do UntilHeroTurn(driver);
    while (PlayAnyCard(driver));
    driver.Wait(2);
    const CardPtr card = Hero().cardInHand()[0];
    // The reason is asked for before the drag, so the text on the screen is compared with the
    // rules' own answer.
    const std::string reason = Hero().CanUseCard(card).Desc();
    driver.Drag(card->AttachedGO, {0, 450});
    EXPECT_TRUE(driver.StepUntil([&] { return IsTextShown(reason); }, 1));
    EXPECT_EQ(card->State(), CardCountry::InHand);
    ExpectScreenEqualsRules(driver);
}

/// Every plate of a face is drawn with the text that it holds, and only then.
void ExpectNoEmptyPlate(const Ref<Node>& card) {
    constexpr std::pair<const char*, const char*> kPlates[] = {
        {"CardPanel", "TxtCardDesc"},  {"HandPanel", "TxtHandDesc"},    {"ImgCardType", "TxtCardType"},
        {"CardRibbon", "TxtCardName"}, {"SpineRibbon", "TxtSpineName"}, {"Cost", "TxtEnergy"}};
    for (const auto& [plate, text] : kPlates) {
        const Ref<Node> words = card->Find(text);
        // A text counts as printed only if it is active and not empty. The plate must match in
        // both directions: no plate without words, and no words without their plate.
        const bool printed = words->IsActiveInHierarchy() && !words->GetComponent<Text>()->GetText().empty();
        EXPECT_EQ(card->Find(plate)->IsActiveInHierarchy(), printed) << plate;
    }
}

// Follows one card object through the fan, the lift, the drag and the return, with the plates
// checked at each stage.
TEST(HandTest, EveryLookPrintsTheLiveRulesAndNoneShowsAnEmptyPlate) {
    Driver driver;
    driver.Start();
    EnterBattle(driver, 101);
    UntilHeroTurn(driver);
    driver.Wait(2);
    const Ref<Node> card = Hero().cardInHand()[0]->AttachedGO;
    const auto shown = [&](const char* text) { return card->Find(text)->IsActiveInHierarchy(); };
    const auto words = [&](const char* text) { return card->Find(text)->GetComponent<Text>(); };
    // In the fan the name runs up the edge that the next card leaves showing, and the rules print beside it.
    EXPECT_TRUE(shown("TxtSpineName"));
    EXPECT_TRUE(shown("TxtEnergy"));
    EXPECT_TRUE(shown("TxtHandDesc"));
    EXPECT_FALSE(shown("TxtCardName"));
    // Kept to compare with the lifted card's rules; the colour tag shows that live numbers went
    // into it.
    const std::string rules = words("TxtHandDesc")->GetText();
    EXPECT_THAT(rules, testing::HasSubstr("<color=#"));
    ExpectNoEmptyPlate(card);

    // The press is held until the release further down, so the lifted and the dragged look belong
    // to one gesture.
    driver.Press(driver.Reach(card));
    driver.Wait(0.3f);
    EXPECT_TRUE(shown("TxtCardName"));
    EXPECT_FALSE(shown("TxtHandDesc"));
    EXPECT_EQ(words("TxtCardDesc")->GetText(), rules);
    EXPECT_EQ(words("TxtCardName")->caption, "");
    ExpectNoEmptyPlate(card);

    // Following the finger at half size, it is whole, and its texts say why they are small.
    driver.MoveTo(driver.Machine().ScreenSize() * Vec2(0.5f, 0.6f));
    driver.Wait(0.3f);
    for (const char* text : {"TxtCardName", "TxtEnergy", "TxtCardDesc"}) {
        EXPECT_TRUE(shown(text)) << text;
        EXPECT_NE(words(text)->caption, "") << text;
    }
    ExpectNoEmptyPlate(card);

    driver.MoveTo(driver.Reach(card));
    driver.Release();
    driver.Wait(1);
    // After the release the same object must be back in its fan look, with the caption from the
    // drag cleared.
    EXPECT_TRUE(shown("TxtHandDesc"));
    EXPECT_TRUE(shown("TxtSpineName"));
    EXPECT_EQ(words("TxtCardName")->caption, "");
    ExpectNoEmptyPlate(card);
    EXPECT_EQ(driver.Faults(), std::vector<std::string>{});
}

TEST(HandTest, ACardObjectThatIsDestroyedLeavesTheHand) {
    Driver driver;
    driver.Start();
    EnterBattle(driver, 109);
    UntilHeroTurn(driver);
    driver.Wait(2);
    // A reference to the live list, so it shrinks by itself when the card goes; the old size is
    // copied for that reason.
    const auto& hand = CardWorldUICtrl::Current().HandCardList();
    // Slot 1 is about to be destroyed, so there must be at least two cards.
    ASSERT_GE(hand.size(), 2u);
    const std::size_t before = hand.size();
    // Gone while its slot is still being tweened: the rest close ranks, and the end of the turn finds no hole.
    hand[1]->GetNode()->Destroy();
    driver.Wait(0.1f);
    EXPECT_EQ(hand.size(), before - 1);
    // The indices must again run from 0 without a gap: of five cards, those at 2, 3 and 4 move to
    // 1, 2 and 3.
    for (std::size_t i = 0; i < hand.size(); ++i) EXPECT_EQ(hand[i]->HandIndex(), static_cast<int>(i));
    driver.Tap("BtnEndOfRound");
    UntilHeroTurn(driver);
    EXPECT_EQ(driver.Faults(), std::vector<std::string>{});
}

}  // namespace
}  // namespace dusk
