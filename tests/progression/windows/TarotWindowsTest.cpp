/*
 * Draws tarots from the home scene with crystals or hourglasses and checks the price, the award
 * window, the counts and what survives a restart. OpenDraw() prepares a stored profile at a chosen
 * stage and opens the draw window; DrawOne() buys one tarot and closes its award. There are 22
 * tarots, each unlocked once and upgraded once, so the tests near the end begin with 21 or 43
 * draws already made.
 */
#include "player/backend/NetManager.h"
#include "player/state/TarotManager.h"
#include "progression/windows/tarot/AwardTarotUICtrl.h"
#include "support/driver/HomeTest.h"
#include "support/models/LoopbackBackEnd.h"
#include "tables/TableData.h"

namespace dusk {
namespace {

using Award = AwardTarotUICtrl::AwardType;

class TarotWindowsTest : public HomeTest {
protected:
    static TarotManager& Tarots() { return Player().tarotManager(); }

    /// Launches with so many crystals, and as many tarots as so many draws give, and opens the draw window.
    void OpenDraw(int crystals, int draws = 0) {
        Launch();
        Player().AddCrystal(crystals);
        // One id at a time, because each gift changes which ids are left. The first 22 unlock and
        // the later ones upgrade, so 43 leaves a single upgrade.
        for (int i = 0; i < draws; ++i) Tarots().AddIntoTarotCards({Tarots().GetUnActiveTarotCardIDs().front()});
        // The count runs one ahead of the draws made: it is 1 before the first draw and 2 after
        // it.
        Player().SetTarotDrawTimes(draws + 1);
        Player().SaveGameData();
        Tap("BtnCheckAbility");
        Tap("BtnShowTarotDrawUI");
        Reach("BtnCrystalDraw");
    }
    /// Answers the award's title.
    std::string DrawOne() {
        Tap("BtnCrystalDraw");
        Reach("AwardTarotUI/BtnConfirm");
        // The title must be read before the confirmation closes the window.
        const std::string title = TextOf("AwardTarotUI/TxtTitle");
        Tap("AwardTarotUI/BtnConfirm");
        UntilClosed("AwardTarotUI");
        Wait(1);
        return title;
    }
};

TEST_F(TarotWindowsTest, CrystalsBuyATarotThatStrengthensTheNextRunAfterARestart) {
    // Exactly the price of the first draw, so the second tap on the button must be refused.
    OpenDraw(50);
    EXPECT_EQ(TextOf("TarotEntranceUI/TxtHp"), "70/70");
    EXPECT_EQ(DrawOne(), "A New Tarot");
    EXPECT_EQ(TextOf("TarotDrawUI/TxtTitle"), "21 left to unlock");
    Tap("BtnCrystalDraw");
    UntilText("Not enough crystals");
    Tap("TarotDrawUI/BtnClose");
    Reach("BtnShowTarotDrawUI");
    // One tarot raises the maximum HP from 70 to 73, and the run started after the restart must
    // have the same 73.
    EXPECT_EQ(TextOf("TxtHp"), "73/73");
    EXPECT_EQ(FindNodes("TarotParent/ObjLock").size(), 4u);

    Launch();
    EXPECT_EQ(Player().Crystal.Value(), 0);
    EXPECT_EQ(Player().TarotDrawTimes(), 2);
    ASSERT_EQ(Tarots().LowTarotCount(), 1);
    Tap("BtnStartAdventure");
    Tap("BtnNewGame");
    EXPECT_EQ(Player().GetMaxHP(), 73);
}

TEST_F(TarotWindowsTest, ADrawIsReportedOnce) {
    // Built before OpenDraw() launches the game, so it is there for the whole session.
    LoopbackBackEnd server(Machine());
    OpenDraw(500);
    DrawOne();
    const auto sent = [] {
        // The server answers in real time, so each poll gives it a real millisecond.
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
        return NetManager::Instance().PendingCount() == 0;
    };
    Until(sent, "an empty queue", 600);
    // The comma after the 1 keeps totals such as 10 or 12 from matching.
    EXPECT_THAT(server.Bodies("log/collect-tarot"), testing::ElementsAre(testing::HasSubstr(R"("tarot_total":1,)")));
}

TEST_F(TarotWindowsTest, HastyTapsPayOnce) {
    OpenDraw(500);
    const Vec2 button = Reach("BtnCrystalDraw");
    for (int i = 0; i < 40; ++i) TapAt(button);
    Reach("AwardTarotUI/BtnConfirm");
    // Forty taps take the price of 50 once: 500 becomes 450.
    EXPECT_EQ(Player().Crystal.Value(), 450);
    EXPECT_EQ(Tarots().LowTarotCount(), 1);
}

TEST_F(TarotWindowsTest, QuittingBeforeTheCardIsShownCostsNothing) {
    OpenDraw(500);
    Tap("BtnCrystalDraw");
    Wait(3);
    // Quitting before the award appears must leave neither half of the trade behind: no crystals
    // gone and no tarot gained.
    Launch();
    EXPECT_EQ(Player().Crystal.Value(), 500);
    EXPECT_EQ(Tarots().LowTarotCount(), 0);
}

TEST_F(TarotWindowsTest, TooFewHourglassesOpenTheShopAndTheCountFollowsIt) {
    OpenDraw(0);
    Tap("BtnHourglassDraw");
    UntilWindow("RechargeShopUI");
    // Added directly while the shop is open; the draw window must notice by itself and show 7
    // against the price of 5. The draw then leaves 2.
    Player().AddHourglass(7);
    Tap("RechargeShopUI/BtnClose");
    UntilText("7 / 5");
    Tap("BtnHourglassDraw");
    Reach("AwardTarotUI/BtnConfirm");
    EXPECT_EQ(Player().Hourglass.Value(), 2);
}

TEST_F(TarotWindowsTest, TheLastUnlockBeginsTheUpgrades) {
    // The price has risen from the 50 of the first draw: the two draws made here use up all 560
    // crystals.
    OpenDraw(560, 21);
    EXPECT_EQ(DrawOne(), "A New Tarot");
    EXPECT_EQ(TextOf("TarotDrawUI/TxtTitle"), "22 left to upgrade");
    EXPECT_EQ(DrawOne(), "Tarot Upgraded");
    EXPECT_EQ(Player().Crystal.Value(), 0);
}

TEST_F(TarotWindowsTest, TheLastUpgradeClosesTheDrawForGood) {
    OpenDraw(900, 43);
    DrawOne();
    Tap("BtnShowTarotDrawUI");
    UntilText("Every tarot is found");
    Tap("BtnShowTarotCollectUI");
    Wait(1);
    EXPECT_EQ(FindNodes("ObjActived/TarotItem").size(), 22u);
    EXPECT_FALSE(FindNode("BottomLine"));
    // A brace on the screen would be a placeholder that was never filled in.
    EXPECT_FALSE(IsTextShown("{"));
    for (const ShownText& text : ShownTexts()) EXPECT_FALSE(text.overflows) << text.text;
    Tap("TarotUI/BtnBack");
    UntilClosed("TarotUI");
}

TEST_F(TarotWindowsTest, TheDetailsTellOnlyTheNextReward) {
    OpenDraw(0, 1);
    Tap("TarotDrawUI/BtnClose");
    Tap("BtnShowTarotCollectUI");
    Tap("BtnDetail");
    UntilText("Collect 4 - 76 HP");
    EXPECT_TRUE(IsTextShown("Collect 8 - ？"));
    // With one tarot found, all rewards but one are still locked.
    EXPECT_EQ(FindNodes("Grids/ImgLock").size(), Table<TarotCollectRewardTable>().Datas().size() - 1);
}

TEST_F(TarotWindowsTest, ConfirmingEarlyLosesNoAwardAndAnEmptyListPaysNothing) {
    Launch();
    BaseUI::ShowPage<AwardTarotUICtrl>({{Award::Crystal, 1}, {Award::Hourglass, 2}, {Award::RedeemCode, 10}});
    // Confirms at once, without waiting for the three awards to be shown.
    Tap("AwardTarotUI/BtnConfirm");
    Wait(3);
    BaseUI::ShowPage<AwardTarotUICtrl>();
    Tap("AwardTarotUI/BtnConfirm");
    Launch();
    EXPECT_EQ(Player().Crystal.Value(), 1);
    // The 2 hourglasses and the 10 of the redeem code add up to 12, and the empty list has added
    // nothing.
    EXPECT_EQ(Player().Hourglass.Value(), 12);
}

}  // namespace
}  // namespace dusk
