/*
 * Checks that the battle window shows what the rules hold: gauges, buffer icons, card piles,
 * effects, camera shake and the intent tip. Several tests change a fighter's data directly, tell
 * the battle's queue to refresh the icon, and wait for the hero's turn so that the queue has
 * played before they look. Visibility is measured as the alpha multiplied up the node tree, and
 * layout by projecting nodes to screen coordinates. References to nodes are often taken before an
 * animation, so that the same node can be watched through it.
 */
#include <gmock/gmock.h>

#include "battle/view/BattleStage.h"
#include "battle/view/effects/VFXController.h"
#include "battle/view/fighters/CharaControllerBase.h"
#include "battle/view/hud/BattleUICtrl.h"
#include "battle/view/hud/MonsterTipsComponent.h"
#include "engine/anim/Animator.h"
#include "engine/input/HitTest.h"
#include "engine/render/Camera.h"
#include "engine/text/Text.h"
#include "engine/ui/CanvasGroup.h"
#include "framework/core/Localize.h"
#include "playtest/Battle.h"
#include "playtest/Inspect.h"
#include "support/driver/Gauges.h"
#include "support/driver/HomeTest.h"
#include "tables/TableData.h"

namespace dusk {
namespace {

class BattleWindowTest : public HomeTest {
protected:
    // Returns only when the hero can act, so a test can tap cards or end the turn at once.
    void Enter(int monsterID = 101, const std::function<void()>& prepare = {}) {
        Start();
        EnterBattle(*this, monsterID, prepare);
        UntilHeroTurn(*this);
    }

    static BattleUICtrl& Window() { return *BaseUI::GetWindow<BattleUICtrl>(); }

    /// Gives a fighter two stacks of might, with its icon.
    static void AddMight(PlayerData& fighter) {
        // The rules read bufferList and the window hears of changes through the queue, so both
        // need telling; with the push alone there would be no icon. The refresh is queued, so
        // callers wait before they look for it.
        fighter.bufferList.push_back(std::make_shared<BufferData>(*Table<BuffInfoTable>().GetLineByID(100004)));
        fighter.bufferList.back()->num = 2;
        IBattlePresenter& queue = CurrentBattle()->GameQueue();
        fighter.IsHero() ? queue.PlayerRefreshBuffer(fighter.bufferList.back())
                         : queue.EnemyRefreshBuffer(fighter.bufferList.back());
    }
};

/// How strongly a node shows through the groups around it; 0 when it is off.
float Shown(const Ref<Node>& node) {
    if (!node || !node->IsActiveInHierarchy()) return 0;
    float alpha = 1;
    // The walk starts at the node itself, and nodes without a group change nothing. A group at 0.5
    // inside another at 0.5 gives 0.25.
    for (Ref<Node> each = node; each; each = each->Parent()) {
        if (const Ref<CanvasGroup> group = each->GetComponent<CanvasGroup>()) alpha *= group->alpha;
    }
    return alpha;
}

TEST_F(BattleWindowTest, EveryMonsterFightsAndTheGaugesFollowTheRules) {
    Start();
    // The IDs are copied first because Enter starts the game anew for every monster, and the loop
    // should hold no reference into a table across that.
    std::vector<int> monsters;
    for (const MonsterTable::Line& line : Table<MonsterTable>().table) monsters.push_back(line.ID);
    for (const int monster : monsters) {
        SCOPED_TRACE(monster);
        // The first artifact varies with the monster, from 1 to 30: monster 109 brings 20, since
        // 109 % 30 is 19.
        Enter(monster, [monster] { Player().AddArtifactRange({1 + monster % 30, 5, 12}); });
        // Twelve moves bound a long fight; a battle that ends sooner leaves the loop because it is
        // no longer the hero's turn.
        for (int move = 0; move < 12 && IsHeroTurn(); ++move) {
            // The gauges move towards their values, so they get time to settle before they are
            // compared with the rules.
            Wait(0.4f);
            ExpectGaugesEqualRules();
            if (!PlayAnyCard(*this)) Tap("BtnEndOfRound");
            // Two frames let the move begin; otherwise the wait below could be met by the turn
            // that is just being left.
            Step(2);
            UntilHeroTurn(*this);
        }
    }
}

TEST_F(BattleWindowTest, BlockRegainedWhileItBreaksStays) {
    Enter();
    // The 0 starts the block's breaking and the 7 arrives a tenth of a second into it. The end of
    // that animation must not hide the new block.
    for (const int block : {5, 0, 7}) {
        Window().RefreshMyBlock(block);
        Wait(0.1f);
    }
    // Longer than the 1.1 seconds after which a broken block is gone below, so a late hiding would
    // be caught.
    Wait(2);
    EXPECT_EQ(TextOf("myBlockVal"), "7");
    Window().RefreshMyBlock(0);
    Wait(1.1f);
    EXPECT_FALSE(FindNode("MyBlock"));
}

TEST_F(BattleWindowTest, BuffersBeyondTheRowsJoinTheLastAndAreAllListed) {
    Enter();
    PlayerData& hero = CurrentBattle()->Hero();
    for (const BuffInfoTable::Line& line : Table<BuffInfoTable>().table) {
        // Only buffers with an icon count. Seventeen are two more than three rows of five, so the
        // last row has to hold seven.
        if (line.showIcon != 1 || hero.bufferList.size() == 17) continue;
        hero.bufferList.push_back(std::make_shared<BufferData>(line));
        hero.bufferList.back()->num = 2;
        CurrentBattle()->GameQueue().PlayerRefreshBuffer(hero.bufferList.back());
    }
    UntilHeroTurn(*this);
    EXPECT_EQ(FindNodes("MyBuffBar/Row1/BuffIcon").size(), 5);
    EXPECT_EQ(FindNodes("MyBuffBar/Row3/BuffIcon").size(), 7);

    Tap("BtnPlayerBuffer");
    const Vec2 close = Reach("BattleBuffUI/BtnClose");
    EXPECT_EQ(FindNodes("ListBuff/BuffItem").size(), 17);
    // The second tap falls on the same spot while the window is already closing, and must do no
    // harm.
    TapAt(close);
    TapAt(close);
    UntilClosed("BattleBuffUI");
}

// The icons are the battle window's, apart from the model: its fall must reach them too.
TEST_F(BattleWindowTest, AMonstersBuffersFadeWithItsFall) {
    // With a deck of one card the hand is the same whatever is drawn, so the card played below is
    // known to finish a wolf with one hit point.
    Enter(101, [] { Player().mListCardPile() = {1001, 1001, 1001, 1001, 1001}; });
    PlayerData& wolf = CurrentBattle()->Monster();
    AddMight(wolf);
    wolf.SetNowHp(1);
    UntilHeroTurn(*this);
    const Ref<Node> icon = FindNode("EnemyBuffBar/BuffIcon");
    ASSERT_FLOAT_EQ(Shown(icon), 1);

    const Ref<Animator> motion =
        BattleStage::Current()->GetCharacterController(PlayerData::PlayerType::Enemy)->GetComponent<Animator>();
    ASSERT_TRUE(PlayAnyCard(*this));
    ASSERT_TRUE(StepUntil([&] { return motion->CurrentState() == "death"; }));
    // The fall has only just begun, so the icon must still be nearly opaque; by the time Victory
    // shows, it must have faded fully.
    EXPECT_GT(Shown(icon), 0.9f) << "gone before the wolf";
    UntilText("Victory");
    EXPECT_FLOAT_EQ(Shown(icon), 0);
}

TEST_F(BattleWindowTest, TheHerosBuffersGoWithHisFallAndComeBackWithHisRevival) {
    Enter(101, [] { Player().SetHP(1); });
    AddMight(CurrentBattle()->Hero());
    UntilHeroTurn(*this);
    const Ref<Node> icon = FindNode("MyBuffBar/BuffIcon");
    ASSERT_FLOAT_EQ(Shown(icon), 1);

    StandIdle(*this);
    UntilText("Defeat");
    EXPECT_FLOAT_EQ(Shown(icon), 0);
    Tap("BtnResurrection");
    UntilClosed("BattleOverUI");
    UntilHeroTurn(*this);
    // The same reference as before the fall: the icon itself has to come back, since a destroyed
    // node would count as 0.
    EXPECT_FLOAT_EQ(Shown(icon), 1);
}

// Projects two opposite corners and sorts them per axis, so min stays below max even if the
// projection turns an axis round.
Rect ScreenBox(const Node& node) {
    const Rect world = node.WorldBounds();
    const Ref<Camera> camera = CameraOf(node);
    const Vec2 low = camera->WorldToScreen(world.min), high = camera->WorldToScreen(world.max);
    return {glm::min(low, high), glm::max(low, high)};
}

/// The letters of a text with their outline, which shows at most an eighth of the font size, on the screen.
std::vector<Rect> ScreenInk(const Node& node) {
    Text& text = *node.GetComponent<Text>();
    const Ref<Camera> camera = CameraOf(node);
    std::vector<Rect> letters;
    for (const Text::Letter& letter : text.Letters()) {
        // Added on every side before the node's transform, so the outline scales with the letter:
        // a font size of 32 widens the ink by 4 units each way.
        const Vec2 outline(text.FontSize() / 8);
        const Rect world = node.World().Bounds({letter.ink.min - outline, letter.ink.max + outline});
        const Vec2 low = camera->WorldToScreen(world.min), high = camera->WorldToScreen(world.max);
        letters.push_back({glm::min(low, high), glm::max(low, high)});
    }
    return letters;
}

// Two rows on each side, of two-digit stacks. The screen is 1080 high, so its pixels are those of the layout.
TEST_F(BattleWindowTest, EachBufferIconOpensItsFightersListAndShowsItsStackClear) {
    Enter();
    GameController& battle = *CurrentBattle();
    for (PlayerData* fighter : {&battle.Hero(), &battle.Monster()}) {
        for (const BuffInfoTable::Line& line : Table<BuffInfoTable>().table) {
            if (line.showIcon != 1 || fighter->bufferList.size() == 7) continue;
            fighter->bufferList.push_back(std::make_shared<BufferData>(line));
            fighter->bufferList.back()->num = 12;
            if (fighter->IsHero())
                battle.GameQueue().PlayerRefreshBuffer(fighter->bufferList.back());
            else
                battle.GameQueue().EnemyRefreshBuffer(fighter->bufferList.back());
        }
    }
    UntilHeroTurn(*this);

    for (const auto& [bar, title] : {std::pair{"MyBuffBar", "Localization_43"}, {"EnemyBuffBar", "Localization_44"}}) {
        SCOPED_TRACE(bar);
        const std::vector<Ref<Node>> icons = FindNodes(std::string(bar) + "/BuffIcon");
        ASSERT_EQ(icons.size(), 7);
        for (std::size_t i = 0; i < icons.size(); ++i) {
            // A full target around the icon, but below it the bar's own button, which opens the same list.
            const Vec2 middle = ScreenBox(*icons[i]).Center();
            // Offsets in pixels from the icon's middle, with y upwards: 43 to either side, 67 up
            // and 19 down, which spans a square of 86. A press there must reach the bar, not the
            // icon.
            for (const Vec2 by : {Vec2(-43, 0), Vec2(43, 0), Vec2(0, 67), Vec2(-43, -19), Vec2(43, 67)}) {
                EXPECT_EQ(PressReceiver(HitTest(middle + by).node), FindNode(bar)) << i << " " << by.x << "," << by.y;
            }
            // An icon at the end of its row has no neighbour to cover. With rows of five and two,
            // those are icons 4 and 6.
            const bool last = i + 1 == icons.size() || icons[i + 1]->Parent() != icons[i]->Parent();
            if (last) continue;
            const Rect next = ScreenBox(*icons[i + 1]->Find("ImgBuffIcon"));
            for (const Rect& letter : ScreenInk(*icons[i]->Find("TxtBuffNum")))
                EXPECT_FALSE(letter.Overlaps(next)) << "the stack of icon " << i;
        }

        // The first and the last icon stand in different rows, so both rows are shown to open the
        // list of their own fighter.
        Tap(icons.front());
        UntilWindow("BattleBuffUI");
        EXPECT_EQ(TextOf("BattleBuffUI/TxtTitle"), Localize(title));
        Tap("BattleBuffUI/BtnClose");
        UntilClosed("BattleBuffUI");
        Tap(icons.back());
        UntilWindow("BattleBuffUI");
        EXPECT_EQ(TextOf("BattleBuffUI/TxtTitle"), Localize(title));
        Tap("BattleBuffUI/BtnClose");
        UntilClosed("BattleBuffUI");
    }
}

TEST_F(BattleWindowTest, ThePilesAreListedDisguisedOrNewestFirst) {
    // Nine different cards, so that an order can be told from the names. The hand takes five of
    // them, and the rest stay in the draw pile.
    Enter(101, [] { Player().mListCardPile() = {1203, 1212, 1506, 1508, 1112, 1201, 1202, 1503, 1509}; });
    // Opens a pile, reads the card IDs from the names of its cells in the order they are listed,
    // and closes it again, so it can be called repeatedly.
    const auto list = [this](std::string_view button) {
        Tap(button);
        Reach("BattleCardPileUI/BtnConfirm");
        Wait(1);
        std::vector<std::string> ids;
        for (const Ref<Node>& cell : FindNode("BattleCardPileUI/Content")->Children()) ids.push_back(cell->Name());
        Tap("BattleCardPileUI/BtnConfirm");
        UntilClosed("BattleCardPileUI");
        return ids;
    };
    const auto idsOf = [](const CardCollection& pile) {
        std::vector<std::string> ids;
        // Inserting at the front reverses the pile: cards added as 1, 2, 3 come out as 3, 2, 1,
        // the newest first.
        for (const CardPtr& card : pile.Datas()) ids.insert(ids.begin(), std::to_string(card->ID));
        return ids;
    };
    const PlayerData& hero = CurrentBattle()->Hero();
    const std::vector<std::string> drawPile = list("BtnMyPile");
    EXPECT_THAT(drawPile, testing::UnorderedElementsAreArray(idsOf(hero.CardUnused())));
    // A second look must give the same order, so the disguise isn't shuffled anew on opening.
    EXPECT_EQ(list("BtnMyPile"), drawPile);

    Tap("BtnEndOfRound");
    const Ref<Text> count = FindNode("TxtMyDiscardPileCount")->GetComponent<Text>();
    // Running out of time is the pass here: for a second, while the hand is discarded, the count's
    // font must not grow beyond 40.
    EXPECT_FALSE(StepUntil([&] { return count->FontSize() > 40; }, 1));
    const std::vector<std::string> newestFirst = idsOf(hero.CardUsed());
    ASSERT_EQ(newestFirst.size(), 5);
    EXPECT_EQ(list("BtnMyDiscardPile"), newestFirst);
}

TEST_F(BattleWindowTest, EffectsStartWhenDueFollowAndAreReused) {
    Enter();
    const Ref<Node> host = FindNode("VFXController");
    // Looks the nodes up afresh on every call, since effects come and go between the checks.
    const auto playing = [] { return FindNodes("VFXController/Effect_Battle_Heal"); };
    const Ref<Node> leader = Node::Create("Leader");
    BattleStage& stage = *BattleStage::Current();
    stage.PlayVFX(BattleVFXEnum::Heal, {1, 0});
    stage.PlayVFX(BattleVFXEnum::Heal, {2, 0}, 0, true);
    // Due in half a second, so only two effects exist at first. It follows the leader, which moves
    // meanwhile, and must appear at (0, 4) and not at (3, 0).
    stage.PlayVFX(BattleVFXEnum::Heal, {3, 0}, 0.5f, false, leader);
    ASSERT_EQ(playing().size(), 2);
    EXPECT_EQ(playing()[1]->Scale(), Vec2(-1, 1));

    leader->SetPosition({0, 4});
    Wait(0.6f);
    ASSERT_EQ(playing().size(), 3);
    EXPECT_EQ(playing()[2]->Position(), Vec2(0, 4));

    Wait(2);
    EXPECT_TRUE(playing().empty());
    // Finished effects stay under the host for reuse. Had they been destroyed, three new ones
    // would raise this count.
    const int made = host->ChildCount();
    for (int i = 0; i < 3; ++i) stage.PlayVFX(BattleVFXEnum::Heal, Vec2(0));
    EXPECT_EQ(host->ChildCount(), made);
}

TEST_F(BattleWindowTest, ABlowShakesTheCameraAndLeavesNothingBehind) {
    Enter();
    const Rect still = Camera::Main()->viewport;
    Tap("BtnEndOfRound");
    UntilNode("Effect_Card_Claw_Hit");
    Step(2);
    EXPECT_NE(Camera::Main()->viewport, still);
    Wait(1.5f);
    // Exact equality is meant: a shake that stopped slightly off would shift the picture a little
    // more with every blow.
    EXPECT_EQ(Camera::Main()->viewport, still);
    EXPECT_FALSE(FindNode("Effect_Card_Claw_Hit"));
    EXPECT_FALSE(FindNode("TextRoot/TrsfBloodText"));
}

TEST_F(BattleWindowTest, AnIntentTipGoesWithItsBubbleWhenThatFadesWhileHeld) {
    Enter();
    const Ref<Node> bubble = FindNode("cardTips/Intent");
    const Ref<CanvasGroup> tip = FindNode("MonsterIntentTips")->GetComponent<CanvasGroup>();
    Press(Reach(bubble));
    Wait(0.6f);
    ASSERT_FLOAT_EQ(tip->alpha, 1);

    // The bubble is hidden with the press still held, so no release comes to close the tip; it has
    // to go with its bubble.
    bubble->GetComponent<MonsterTipsComponent>()->HideIntent();
    Wait(2.6f);
    ASSERT_FALSE(bubble->IsActiveSelf());
    EXPECT_FLOAT_EQ(tip->alpha, 0);
    Release();
    // The late release reaches a bubble that is already off, and must not bring the tip back.
    Wait(0.6f);
    EXPECT_FLOAT_EQ(tip->alpha, 0);
}

// English says the most. The tip lies above the monster's head or left of it, whatever its height, and off the round's
// plaque.
TEST(IntentTipTest, HangsAboveTheMonstersHeadAndBelowThePlaque) {
    for (const int width : {1920, 2520}) {
        for (const int monster : {101, 109, 201, 209, 301, 309}) {
            // A driver of its own for every pair of width and monster, since the width is fixed
            // when the driver is made.
            Driver driver({.width = width});
            driver.Start();
            EnterBattle(driver, monster);
            UntilHeroTurn(driver);
            driver.Press(driver.Reach(FindNode("cardTips/Intent")));
            driver.Wait(0.6f);
            const Rect tip = ScreenBox(*FindNode("MonsterIntentTips"));
            // The head's world position is projected to the screen, so it can be compared directly
            // with the tip's box; y grows upwards in both.
            const Vec2 head = Camera::Main()->WorldToScreen(BattleStage::Current()->GetPlayerPosition(
                PlayerData::PlayerType::Enemy, CardEffectsSetter::EffectAnchor::Head));
            EXPECT_TRUE(tip.min.y > head.y || tip.max.x < head.x) << width << " " << monster;
            EXPECT_FALSE(tip.Overlaps(ScreenBox(*FindNode("RoundPlaque")))) << width << " " << monster;
            EXPECT_LE(tip.max.y, static_cast<float>(driver.Machine().ScreenSize().y)) << width << " " << monster;
            driver.Release();
            // Read for each driver before it goes out of scope, so a fault is reported with the
            // run that caused it.
            EXPECT_EQ(driver.Faults(), std::vector<std::string>{});
        }
    }
}

}  // namespace
}  // namespace dusk
