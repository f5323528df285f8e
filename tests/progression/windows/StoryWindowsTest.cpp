/*
 * Plays the story windows: the playbill that announces a story, the script itself, and the tip
 * that ends it. The first test runs the shipped scripts in order; others stage a few lines of
 * their own in place of story 2, to pin down skipping, waiting, walking in and speaking together.
 * Gold and the player's story index are the measure of an ending: each time it is reached it may
 * pay once and move the index by one.
 */
#include <fmt/format.h>

#include "framework/core/Localize.h"
#include "progression/windows/story/StoryBranchTipUICtrl.h"
#include "progression/windows/story/StoryEndTipUICtrl.h"
#include "progression/windows/story/StoryUICtrl.h"
#include "support/driver/StoryTest.h"
#include "support/tables/TestTables.h"
#include "tables/EventTextTables.h"
#include "tables/TableData.h"

namespace dusk {
namespace {

constexpr int kEvent = 91001;
/// Its ending pays 60 gold.
constexpr int kToll = 2;

class StoryWindowsTest : public StoryTest {
protected:
    /// Plays a script in place of the toll's.
    void Stage(std::initializer_list<const char*> lines) {
        // The separator closes one row and opens the next, so lines A and B become [{"ID": 2, A},
        // {"ID": 2, B}]. A line therefore holds only the fields after the ID, without braces.
        SetTable("StoryTable", fmt::format(R"([{{"ID": 2, {}}}])", fmt::join(lines, R"(}, {"ID": 2, )")));
        Open<StoryUICtrl>({kEvent, kToll});
        UntilWindow("StoryUI");
    }
    // The story window must be open, since its pointer is used unchecked. A position where no
    // figure stands gives null.
    static std::shared_ptr<StoryActor> At(int pos) { return BaseUI::FindWindow<StoryUICtrl>()->GetCardByPos(pos); }
};

TEST_F(StoryWindowsTest, EveryShippedStoryPlaysToItsEndInTurnAndThenTheBookAgain) {
    const auto expectPlaybillOf = [this](int story) {
        UntilWindow("StoryBranchTipUI");
        const StoryEventTable::Line* line = Table<StoryEventTable>().GetLineByID(kEvent, story);
        // A failed ASSERT leaves only this lambda; the test itself goes on.
        ASSERT_TRUE(line);
        EXPECT_EQ(TextOf("StoryBranchTipUI/NameText"), Localize(line->Title)) << story;
    };
    const int count = Table<StoryTable>().GetStoryCount();
    for (int story = 1; story <= count; ++story) {
        // Holds only if the ending before it moved the index by exactly one.
        ASSERT_EQ(Player().GetStoryIndex(), story);
        Open<StoryBranchTipUICtrl>({kEvent, story});
        expectPlaybillOf(story);
        Tap("OpenBtn");
        const std::string progress = fmt::format("{}/{}", story, count);
        // The comma makes each poll without the text tap the background and then answer false, so
        // the story is pushed on until its progress appears.
        Until([&] { return IsTextShown(progress) || (TryTap("MainBackground"), false); }, "the ending", 90);
        PlayOut();
    }
    // With the book finished, the next point tells it again from the start, as after a new launch.
    Open<StoryBranchTipUICtrl>({kEvent, Player().GetStoryIndex()});
    // The index is now one past the last story, yet the playbill must be that of story 1.
    expectPlaybillOf(1);
    Tap("OpenBtn");
    Until([&] { return IsTextShown(fmt::format("1/{}", count)) || (TryTap("MainBackground"), false); }, "the ending",
          90);
    PlayOut();
    // The index is not wrapped: it goes from 1 to count + 1 over the book, and the story told
    // again adds one more.
    EXPECT_EQ(Player().GetStoryIndex(), count + 2);

    // An event with no story shows an empty playbill.
    Open<StoryBranchTipUICtrl>({404, 1});
    UntilWindow("StoryBranchTipUI");
    EXPECT_EQ(TextOf("StoryBranchTipUI/NameText"), "");
    PlayOut();
}

TEST_F(StoryWindowsTest, HammeringSkipAndSpeedPaysOnce) {
    const int before = Gold();
    Open<StoryUICtrl>({kEvent, kToll});
    const Vec2 skip = Reach("SkipBtn");
    const Vec2 speed = Reach("WhiteSpeedBtn");
    for (int round = 0; round < 20; ++round) {
        // Both points were taken beforehand, so the 80 taps keep landing there whatever the window
        // does meanwhile.
        for (const Vec2 point : {skip, speed, speed, speed}) TapAt(point);
    }
    PlayOut();
    // Leaves time for a late second payment to show itself.
    Wait(5);
    EXPECT_EQ(Gold(), before + 60);
    EXPECT_EQ(Player().GetStoryIndex(), 2);
    EXPECT_FALSE(IsWindowOpen("AwardPropertyPage"));
}

TEST_F(StoryWindowsTest, SkipCancelsAPendingAdvance) {
    Stage({R"("Index": 1, "Pos": 1, "WaitTime": 4000)",
           R"("Index": 2, "Pos": 1, "Type": 1, "ContentID": "story_toll_1")"});
    Tap("SkipBtn");
    Wait(6);
    EXPECT_TRUE(IsTextShown("Cross bridge"));
    EXPECT_FALSE(IsWindowOpen("AwardPropertyPage"));
}

TEST_F(StoryWindowsTest, TheScriptOutlivesAFigureAndAMissingStandPoint) {
    Stage({R"("Index": 1, "Pos": 2, "Animation": 2, "WaitTime": 2500, "ContentID": "story_toll_1")",
           R"("Index": 2, "Pos": 9, "Animation": 3, "AnimLastIndex": 2, "ContentID": "story_toll_2", "WaitTime": 2000)",
           R"("Index": 3, "Pos": 9, "Animation": 9, "AnimLastIndex": 8)"});
    // The figure has to be there first, or its absence after the wait would prove nothing.
    ASSERT_TRUE(At(2));
    Wait(1);
    EXPECT_FALSE(At(2));
    TapAt(Reach("SkipBtn") - Vec2(600, 300));  // The background is deaf while a line runs by itself.
    EXPECT_FALSE(At(9));
    UntilWindow("AwardPropertyPage");
    EXPECT_TRUE(At(8));
}

TEST_F(StoryWindowsTest, AGroupStartsTogetherAndATapFirstCompletesTheSpeech) {
    Stage({R"("Index": 1, "Pos": 1, "Type": 1, "Animation": 3)",
           R"("Index": 1, "Pos": 4, "Type": 1, "ContentID": "story_toll_1")",
           R"("Index": 2, "Pos": 1, "Type": 1, "ContentID": "story_toll_2")"});
    EXPECT_TRUE(At(1) && At(4));
    // Figure 1 starts far to the left and walks in; after the wait it must stand exactly on its
    // stand point.
    EXPECT_LT(At(1)->GetNode()->LocalPosition().x, -650);
    Wait(3);
    EXPECT_EQ(At(1)->GetNode()->LocalPosition(), FindNode("Stage/1")->LocalPosition());

    Tap("MainBackground");
    UntilText("Gladly");
    // The first tap only completes the speech, so the award page must stay away; the second one
    // ends the script.
    Tap("WhiteSpeedBtn");
    Wait(2);
    EXPECT_FALSE(IsWindowOpen("AwardPropertyPage"));
    Tap("WhiteSpeedBtn");
    UntilWindow("AwardPropertyPage");
}

TEST_F(StoryWindowsTest, TheTalkIndicatorFollowsASpeakerWhoWalksIn) {
    Stage({R"("Index": 1, "Pos": 4, "Type": 1, "Animation": 3, "ContentID": "story_toll_1")"});
    const Ref<Node> pointer = FindNode("EffectTalk");
    Wait(0.2f);
    const float entering = At(4)->GetNode()->Position().x;
    EXPECT_NEAR(pointer->Position().x, entering, 0.5f);  // a frame behind at most, at walking pace
    Wait(3);
    // Without a real walk, the last check would also pass for a pointer that never moves.
    ASSERT_GT(std::abs(At(4)->GetNode()->Position().x - entering), 3);  // world units
    EXPECT_NEAR(pointer->Position().x, At(4)->GetNode()->Position().x, 0.01f);
}

TEST_F(StoryWindowsTest, TheEndTipPaysAndAMissingEndingOnlyCloses) {
    const int before = Gold();
    Open<StoryEndTipUICtrl>({kEvent, kToll});
    Tap("OkBtn");
    PlayOut();

    Open<StoryEndTipUICtrl>({404, kToll});
    Tap("OkBtn");
    UntilDone();
    Open<StoryUICtrl>({404, kToll});
    PlayOut();
    // Only the first tip has an ending to pay. The two windows opened for event 404 close without
    // adding gold or moving the index.
    EXPECT_EQ(Gold(), before + 60);
    EXPECT_EQ(Player().GetStoryIndex(), 2);
}

}  // namespace
}  // namespace dusk
