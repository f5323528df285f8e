/*
 * Plays battles from entry to outcome through the interface and checks what they leave behind:
 * gold, cards, hit points, hourglasses and the next activity. A test sets up the player in the
 * callback it hands to Enter, drives the battle with taps and waits for texts or windows, then
 * compares the player's data with what the windows print. Values that the battle will change are
 * read beforehand. Two tests also edit table rows in place, because the windows read their rewards
 * and dialogue from there.
 */
#include "playtest/Battle.h"

#include <gmock/gmock.h>

#include "battle/rules/GameController.h"
#include "battle/view/windows/BattleWinCtrl.h"
#include "battle/view/windows/StartBattleUICtrl.h"
#include "framework/widgets/ControlLook.h"
#include "player/activities/Activities.h"
#include "player/activities/GameManager.h"
#include "playtest/Inspect.h"
#include "playtest/Map.h"
#include "support/driver/HomeTest.h"
#include "tables/ConstantTable.h"
#include "tables/HeroTables.h"
#include "tables/MonsterTables.h"
#include "tables/TableData.h"

namespace dusk {
namespace {

constexpr int kWolf = 101;
constexpr int kThief = 105;
constexpr int kFenrir = 109;

class BattleFlowTest : public HomeTest {
protected:
    void Enter(int monsterID, const std::function<void()>& prepare = {}) {
        Start();
        EnterBattle(*this, monsterID, prepare);
    }

    /// Falls to the wolf's first bite.
    void Lose(int hourglasses) {
        // With one hit point the first damage is fatal. The hourglasses are added to what the
        // player holds, so 0 changes nothing and a negative number takes some away.
        Enter(kWolf, [hourglasses] {
            Player().SetHP(1);
            Player().AddHourglass(hourglasses);
        });
        StandIdle(*this);
        UntilText("Defeat");
    }

    static int Constant(int id) { return Table<ConstantTable>().GetParam(id); }
};

TEST_F(BattleFlowTest, AWinPaysOnceAndHandsOutTheChosenRewards) {
    // One point short of the first level's threshold, so the experience from this win is enough to
    // bring up BtnLevelUp at the end.
    Enter(kWolf, [] { Player().AddExp(Table<LevelToExpTable>().GetExpByLevel(1) - 1); });
    const int gold = Player().Gold;
    const int cards = Player().CardPileCount;
    FightOn(*this);
    // Read while the battle window still shows it; later it must match the hit points carried back
    // to the player.
    const std::string hp = TextOf("myNowHp");
    EXPECT_EQ(TextOf("enemyNowHp"), "0");
    Tap("BtnOnClick");

    Reach("BattleWinUI/Grid/item");
    // The purse is paid by the time the rewards appear. The sum after the choice counts it once
    // more, so a second payment would show there.
    const int purse = Table<MonsterSelectTable>().GetLineByMonsterID(kWolf)->GetGold;
    EXPECT_EQ(Player().Gold, gold + purse);
    EXPECT_EQ(Player().HP.ToString(), hp);
    EXPECT_EQ(TextOf("Grid/item#2/descText"), "Gain 15 Gold");
    Tap("Grid/item#2");
    Tap("AwardPropertyPage/OKBtn");
    Tap("AwardCardPage/Grids/0");
    Tap("OKBtn_Award");
    UntilClosed("StartBattleUI");
    Reach("BtnLevelUp");  // The bar was rebuilt in time to hear of the experience.

    EXPECT_EQ(Player().Gold, gold + purse + 15);
    EXPECT_EQ(Player().CardPileCount, cards + 1);
    EXPECT_TRUE(GameManager::Instance().IsCurrent<MapActivity>());
}

TEST_F(BattleFlowTest, ALostBattleIsFoughtAgainForHourglasses) {
    Start();
    const int price = Constant(ConstantTable::RebattleCost);
    Lose(price);
    EXPECT_TRUE(LooksReady(*FindNode("BtnReChallenge")));
    const int held = Player().Hourglass;
    const std::string monsterHp = TextOf("enemyMaxHp");
    // The position is kept so that the second tap can land without waiting for the button again.
    // Only one price may be charged for the two.
    const Vec2 button = Reach("BtnReChallenge");
    TapAt(button);
    TapAt(button);
    UntilClosed("BattleOverUI");
    UntilHeroTurn(*this);

    EXPECT_EQ(Player().Hourglass, held - price);
    EXPECT_EQ(Player().ResurrectCount(), 1);
    // The rematch starts from the hit points the hero entered with, which Lose had set to 1.
    EXPECT_EQ(TextOf("myNowHp"), "1");
    EXPECT_EQ(TextOf("enemyNowHp"), monsterHp);
    EXPECT_EQ(TextOf("TxtCurRound"), "Round 1");
}

TEST_F(BattleFlowTest, AVideoRevivesTheHeroOnce) {
    Lose(0);
    const int revives = Player().BattleResurrection();
    Tap("BtnResurrection");
    UntilClosed("BattleOverUI");
    UntilHeroTurn(*this);

    EXPECT_EQ(Player().BattleResurrection(), revives - 1);
    // ReviveHP counts in ten-thousandths of the maximum: 5000 with a maximum of 80 would give 40.
    EXPECT_EQ(TextOf("myNowHp"), std::to_string(Player().MaxHP * Constant(ConstantTable::ReviveHP) / 10000));
    EXPECT_FALSE(FindNode("GreyPost"));
    FightOn(*this);
    EXPECT_TRUE(StepUntil([] { return IsTextShown("Victory"); }));
}

TEST_F(BattleFlowTest, AVideoInTheShopDoesNotRevive) {
    // Takes away enough hourglasses that the rematch can't be paid for. Its button still answers a
    // tap, and the way leads to BtnAddHourglass.
    Lose(-1000);
    EXPECT_FALSE(LooksReady(*FindNode("BtnReChallenge")));
    Tap("BtnReChallenge");
    Tap("BtnAddHourglass");
    Until([] { return Player().Hourglass > 0; }, "a payment");
    // Leaves time for a mistaken revival to show before the window and the zero hit points are
    // checked.
    Wait(3);
    EXPECT_TRUE(IsWindowOpen("BattleOverUI"));
    EXPECT_EQ(TextOf("myNowHp"), "0");
}

TEST_F(BattleFlowTest, GivingUpAfterALossEndsTheRun) {
    Lose(0);
    Tap("BtnLoseExit");
    EXPECT_TRUE(GameManager::Instance().IsCurrent<SettlementActivity>());
}

TEST_F(BattleFlowTest, AThiefEscapesWithGold) {
    Enter(kThief, [] { Player().SetGold(200); });
    StandIdle(*this);
    UntilText("Escaped");
    Tap("BtnOnClick");
    UntilText("The enemy has fled");
    // BattleGold is the purse during the battle. If it reads 170, the loss is 30, the page must
    // say 30, and Gold must be 170 once the window has closed.
    const int lost = 200 - Player().BattleGold;
    EXPECT_GT(lost, 0);
    UntilText(fmt::format("It took {} Gold", lost));
    Tap("AwardPropertyPage/OKBtn");
    UntilClosed("StartBattleUI");
    EXPECT_EQ(Player().Gold, 200 - lost);
}

TEST_F(BattleFlowTest, ABossTalksFirstAndTapsSkipItsLines) {
    Enter(kFenrir);
    UntilText("test my teeth");
    const Vec2 plate = Reach("RightDialogueItem/ImgDialogueBg");
    TapAt(plate);
    Wait(0.3f);
    EXPECT_TRUE(IsTextShown("only passing"));
    // These taps don't look at what is on show, so they also cover taps that come faster than the
    // lines change.
    for (int i = 0; i < 8; ++i) TapAt(plate);
    UntilWindow("BattleVsUI", 1);
    UntilHeroTurn(*this);
}

TEST_F(BattleFlowTest, AnIntentExplainsItselfAndComesTrue) {
    Enter(kWolf);
    UntilHeroTurn(*this);
    // Read before the turn ends, since this number is the promise that the blood text and the lost
    // hit points are held to: 6 announced at 70 must leave 64.
    const std::string damage = TextOf("cardTips/Intent/value");
    Press(Reach("cardTips/Intent"));
    UntilText(fmt::format("attack for {} damage", damage));
    Release();
    Wait(1);
    EXPECT_FALSE(IsTextShown("attack for"));

    const int hp = std::stoi(TextOf("myNowHp"));
    Tap("BtnEndOfRound");
    UntilNode("TextRoot/TrsfBloodText");
    EXPECT_EQ(TextOf("TextRoot/TrsfBloodText/Text"), damage);
    UntilHeroTurn(*this);
    EXPECT_EQ(TextOf("myNowHp"), std::to_string(hp - std::stoi(damage)));
}

TEST_F(BattleFlowTest, LeavingInTheMiddleOfAChainLeavesTheNextBattleClean) {
    Enter(kWolf, [] { Player().AddHourglass(100); });
    UntilHeroTurn(*this);
    const std::string monsterHp = TextOf("enemyNowHp");
    const int hp = Player().HP;
    Tap("BtnEndOfRound");
    UntilText("Enemy’s Turn");
    Tap("BattleUI/BtnExit");
    Reach("BtnReBattle");
    UntilNode("TextRoot/TipsText");
    // This reference doesn't keep the battle alive: it turns false once the battle is gone, which
    // the wait below relies on.
    const Ref<GameController> first = CurrentBattle();
    // Without steps still queued, leaving now would prove nothing about an interrupted chain, so
    // the test stops here.
    ASSERT_FALSE(first->GameQueue().Empty());
    Tap("BtnReBattle");
    Until([&] { return !first; }, "the first battle's end");
    UntilHeroTurn(*this);

    EXPECT_EQ(TextOf("TxtCurRound"), "Round 1");
    EXPECT_EQ(TextOf("myNowHp"), std::to_string(hp));
    EXPECT_EQ(TextOf("enemyNowHp"), monsterHp);
}

TEST_F(BattleFlowTest, AnOptionThatGivesNothingStillLeadsOn) {
    Enter(kWolf);
    FightOn(*this);
    Tap("BtnOnClick");
    Reach("BattleWinUI/Grid/item");
    const auto& option = FindNode("BattleWinUI/Grid/item")->GetComponent<BattleWinItem>()->Data();
    // Changes the table's own row, which the open window refers to. With nothing to give, the
    // choice must go straight to the cards, with no AwardPropertyPage to confirm.
    const_cast<MonsterAwardTable::Line&>(option).resultList.front().result = 0;
    Tap("BattleWinUI/Grid/item");
    Tap("AwardCardPage/Grids/0");
    Tap("OKBtn_Award");
    UntilClosed("StartBattleUI");
}

TEST_F(BattleFlowTest, ALineWithNoSpeakerIsSkipped) {
    Enter(kFenrir, [] {
        const int dialogue = Table<MonsterTable>().GetLine(kFenrir)->BeforeDialogueID;
        const auto* first = Table<MonsterBattleDialogueTable>().GetRoleDialogueListByID(dialogue).front();
        // Done during preparation, so the row is changed before the dialogue shows it. The second
        // line must then be the first one seen.
        const_cast<MonsterBattleDialogueTable::Line*>(first)->Role = 3;
    });
    UntilText("only passing");
    EXPECT_FALSE(IsTextShown("test my teeth"));
    UntilHeroTurn(*this);
}

TEST_F(BattleFlowTest, AnEventWithoutALineClosesWithoutABattle) {
    Start();
    JumpToChapter(*this, 1);
    bool closed = false;
    // The callback writes to a local variable by reference, so the test has to wait for the call
    // before it returns.
    BaseUI::ShowPage<StartBattleUICtrl>({.MonsterEventID = 1}, {&Player(), [&] { closed = true; }});
    EXPECT_TRUE(StepUntil([&] { return closed; }));
    EXPECT_TRUE(GameManager::Instance().IsCurrent<MapActivity>());
}

}  // namespace
}  // namespace dusk
