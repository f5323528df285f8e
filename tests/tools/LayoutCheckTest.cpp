/*
 * Checks the layout checker by planting one fault at a time in a window that is otherwise laid out
 * well. The fixture builds the stage and its Problems method runs a frame, calls CheckLayout and
 * turns each result into one line of text. Further tests swap the stage for a list with a pop-up
 * in front, and cover what must not be reported: hidden texts, dimmers, crowded fans and world
 * texts. Positions are measured from the centre of a 1920 by 1080 screen, so its edges lie at 960
 * and 540, and the expected pixel counts follow from that. The last test covers LayoutMotion,
 * which tells whether the picture is still changing.
 */
#include "playtest/LayoutCheck.h"

#include "engine/scene/Template.h"
#include "engine/text/Text.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Overlap.h"
#include "playtest/Driver.h"

namespace dusk {
namespace {

// A window that is laid out well, with a card whose glow may lie over its name, a fan of two cards where the second
// lies over the box of the first's rules but not over their letters, and its glow over them too (a fan that three
// crowd), a stack of two targets that lie over one another, and a pop-up drawn in front of it. Each case below plants
// one fault in them.
constexpr const char* kStage = R"(
<Node name="Stage">
  <Camera name="Camera" overlay="true"/>
  <Canvas name="Window" camera="Camera" mode="Camera">
    <Text name="Title" pos="0,400" size="800,80" fontSize="48" text="The Hall of Echoes"/>
    <Text name="Body" pos="0,200" size="800,200" text="Each line of this reads at the body size."/>
    <Text name="Count" pos="600,200" size="60,40" fontSize="20" caption="a count on a badge" text="12"/>
    <Image name="Ok" pos="0,-300" size="240,100"><Button/><Text name="Label" size="200,60" text="Go on"/></Image>
    <Node name="Card" pos="-500,0" size="300,400">
      <Image name="Ribbon" pos="0,-18" size="330,60"/>
      <Text name="Name" pos="0,-15" size="268,48" text="Lantern Swing"/>
      <Image name="Glow" size="400,500" color="#FFFFFF80" decoration="a ring of light around the card"/>
    </Node>
    <Node name="Bar"><Image name="Back" pos="300,-300" size="240,100"><Button/></Image></Node>
    <Node name="Fan" pos="-300,-420">
      <Overlap reason="the cards of a fan lie over one another" crowded="3"/>
      <Image name="Slot" pos="-70,0" size="160,220">
        <Image name="Glow" size="220,240" color="#FFFFFF80" decoration="a ring of light around the card"/>
        <Text name="Name" pos="-50,60" size="60,40" text="Ax"/>
        <Text name="Rules" tag="UnderNext" pos="0,-50" size="150,100" text="Deal 6."/>
      </Image>
      <Image name="Slot" pos="70,0" size="160,220">
        <Image name="Glow" size="220,240" color="#FFFFFF80" decoration="a ring of light around the card"/>
        <Text name="Name" pos="-50,60" size="60,40" text="Ax"/>
        <Text name="Rules" tag="UnderNext" pos="0,-50" size="150,100" text="Deal 6."/>
      </Image>
    </Node>
    <Image name="Stamp" pos="-800,-400" size="60,60"/>
    <Node name="Stack" pos="600,-200">
      <Overlap reason="the cards of a fan lie over one another"/>
      <Image name="Left" pos="-60,0" size="150,200"><Button/></Image>
      <Image name="Right" pos="60,0" size="150,200"><Button/></Image>
    </Node>
  </Canvas>
  <Canvas name="Popup" camera="Camera" mode="Camera" order="10">
    <Image name="Panel" pos="-700,-300" size="300,200"/>
  </Canvas>
</Node>)";

/// A map's number, half past the screen's right edge.
constexpr const char* kWorld = R"(
<Node name="World">
  <Camera name="Eye"/>
  <WorldText name="Index" pos="9.6,0" size="70,40" fontSize="30" text="10"/>
</Node>)";

/// The second card of the stage's fan.
Node& NextSlot(Node& stage) { return *stage.Find("Fan")->ChildList()[1]; }

class LayoutCheckTest : public testing::Test {
protected:
    LayoutCheckTest() {
        mDriver.StartEngine();
        mStage = Template::Parse({"stage", kStage})->Instantiate();
        mDriver.Step();
    }

    /// The problems, each as "path: what".
    std::vector<std::string> Problems() {
        // A frame has to pass first, so that what a test has just moved, resized or created is
        // laid out before it is measured.
        mDriver.Step();
        std::vector<std::string> lines;
        for (const LayoutProblem& problem : CheckLayout()) lines.push_back(problem.path + ": " + problem.what);
        return lines;
    }

    Driver mDriver{{.width = 1920, .height = 1080}};
    Ref<Node> mStage;
};

// This is the baseline for the test below: one problem per planted fault means something only if
// the untouched stage has none.
TEST_F(LayoutCheckTest, FindsNothingOnACleanWindow) { EXPECT_THAT(Problems(), testing::IsEmpty()); }

TEST_F(LayoutCheckTest, FindsEachPlantedFault) {
    struct Case {
        const char* fault;
        std::function<void(Node& stage)> plant;
        // The problem must start with this path and contain the text in what, which leaves out
        // measures that depend on the width of letters.
        const char* path;
        const char* what;
    };
    // Find returns the first node of that name. The stage has several called Name, Glow and Slot,
    // and the ones in Card or the first slot are met first, so the name in the fan is reached by
    // its full path instead.
    const auto text = [](Node& stage, std::string_view name) { return stage.Find(name)->GetComponent<Text>(); };
    // Most measures can be worked out from the stage. Ok is 240 wide around 0 and ends at 120;
    // with Back moved to 200 its left edge is at 80, which gives the 40 px of the last case. A
    // target 60 high is 28 short of 88, and a font of 20 is 6 short of 26. Count is also set at 20
    // but has a caption, so it is not reported.
    const Case cases[] = {
        {"a text too long for its box",
         [&](Node& stage) {
             // Wrapping is turned off so that the longer title runs out at the side of its box
             // instead of going on to a second line.
             text(stage, "Title")->SetWrap(false);
             text(stage, "Title")->SetText("The Hall of Echoes and of Everything Else Besides");
         },
         "Stage/Window/Title", "cut: letters run past its box by"},
        {"a text past the screen's edge", [](Node& stage) { stage.Find("Body")->SetLocalPosition({720, 0}); },
         "Stage/Window/Body", "cut by the screen's edge by"},
        {"a text whose box shows while all its letters fall past the screen's edge",
         [](Node& stage) { stage.Find("Body")->SetLocalPosition({0, -600}); }, "Stage/Window/Body",
         "cut by the screen's edge by"},
        {"a pop-up over a text", [](Node& stage) { stage.Find("Panel")->SetLocalPosition({-250, 200}); },
         "Stage/Window/Body", "covered by Stage/Popup/Panel (100% strong) over"},
        {"a see-through pop-up over a whole text",
         [](Node& stage) {
             // The panel covers Count completely. An opaque one would simply hide it, which is
             // allowed, but at half strength the text shows through and is spoiled.
             stage.Find("Panel")->SetLocalPosition({600, 200});
             stage.Find("Panel")->GetComponent<Graphic>()->SetAlpha(0.5f);
         },
         "Stage/Window/Count", "covered by Stage/Popup/Panel (50% strong) over"},
        {"a glow of a window in front over a text, which says why only for its own",
         [](Node& stage) {
             stage.Find("Panel")->SetLocalPosition({-250, 200});
             // A decoration excuses a graphic only over texts that it belongs with. Body is in
             // another window, so the panel is reported as if nothing had been said.
             stage.Find("Panel")->GetComponent<Graphic>()->decoration = "a glow around the pop-up";
         },
         "Stage/Window/Body", "covered by Stage/Popup/Panel (100% strong) over"},
        {"two texts on one another", [](Node& stage) { stage.Find("Title")->SetLocalPosition({0, 200}); },
         "Stage/Window/Title", "letters lie on those of Stage/Window/Body \"Each line"},
        {"small body text", [&](Node& stage) { text(stage, "Body")->SetFontSize(20); }, "Stage/Window/Body",
         "set at 20 px, under 26 by 6"},
        {"a small target", [](Node& stage) { stage.Find("Ok")->SetSize({240, 60}); }, "Stage/Window/Ok",
         "tap area 240×60 px, under 88 by 28"},
        {"a language key", [&](Node& stage) { text(stage, "Label")->SetText("BTN_GO_ON"); }, "Stage/Window/Ok/Label",
         "shows a language key: BTN_GO_ON"},
        {"a word too wide for its line",
         [&](Node& stage) {
             // At 100 wide the single long word cannot fit on a line, so it has to be broken.
             stage.Find("Body")->SetWidth(100);
             text(stage, "Body")->SetText("Unbreakableness");
         },
         "Stage/Window/Body", "a word split across two lines"},
        {"a button's label left empty", [&](Node& stage) { text(stage, "Label")->SetText(""); },
         "Stage/Window/Ok/Label", "an empty plate: Stage/Window/Ok shows, and its text is empty"},
        {"a ribbon without its name", [](Node& stage) { stage.Find("Name")->SetActive(false); },
         "Stage/Window/Card/Name", "an empty plate: Stage/Window/Card/Ribbon shows, and its text is inactive"},
        {"a later part of the same window over a text",
         [](Node& stage) { stage.Find("Back")->SetLocalPosition({-700, -40}); }, "Stage/Window/Card/Name",
         "covered by Stage/Window/Bar/Back (100% strong) over"},
        {"a later part of the same window wholly over a text",
         [](Node& stage) { stage.Find("Back")->SetLocalPosition({-500, -20}); }, "Stage/Window/Card/Name",
         "covered by Stage/Window/Bar/Back (100% strong) over"},
        {"a glow that does not say why it lies over text",
         [](Node& stage) { stage.Find("Glow")->GetComponent<Graphic>()->decoration.clear(); }, "Stage/Window/Card/Name",
         "covered by Stage/Window/Card/Glow (50% strong) over"},
        {"the next card of a fan over a name",
         [](Node& stage) { stage.FindChild("Window/Fan/Slot/Name")->SetLocalPosition({60, 20}); },
         "Stage/Window/Fan/Slot/Name", "covered by Stage/Window/Fan/Slot"},
        {"the next card of a fan that is not crowded over the letters of the rules",
         [](Node& stage) { NextSlot(stage).SetLocalPosition({30, 0}); }, "Stage/Window/Fan/Slot/Rules",
         "covered by Stage/Window/Fan/Slot (100% strong) over"},
        {"a mark of the window, not of the fan, over the rules",
         [](Node& stage) { stage.Find("Stamp")->SetLocalPosition({-345, -470}); }, "Stage/Window/Fan/Slot/Rules",
         "covered by Stage/Window/Stamp (100% strong) over"},
        {"a decoration of another template over a text",
         [](Node& stage) {
             // The flash gives a reason, just as the card's own glow does, and covers the same
             // name. It comes from a template of its own, though, so its reason does not count for
             // this card.
             const char* flash =
                 R"(<Node name="Fx"><Image name="Flash" size="400,500" color="#FFFFFF80" decoration="a flash"/></Node>)";
             Template::Parse({"flash", flash})->Instantiate(stage.Find("Window"))->SetLocalPosition({-500, 0});
         },
         "Stage/Window/Card/Name", "covered by Stage/Window/Fx/Flash (50% strong) over"},
        {"siblings that overlap outside a marked stack",
         [](Node& stage) {
             // Left reaches from -135 to 15 and Right from -15 to 135, so they share 30 px over
             // their full height of 200. Without the Overlap component nothing allows that.
             Node& fan = *stage.Find("Stack");
             fan.RemoveComponent(fan.GetComponent<Overlap>());
         },
         "Stage/Window/Stack/Left", "tap area covered by Stage/Window/Stack/Right over 30 px by 200 px"},
        {"a target partly under one drawn after it",
         [](Node& stage) { stage.Find("Back")->SetLocalPosition({200, -300}); }, "Stage/Window/Ok",
         "tap area covered by Stage/Window/Bar/Back over 40 px by 100 px"},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.fault);
        // Each case starts from a new stage, and the old one is destroyed at once; otherwise
        // earlier faults, or a second stage, would add to the count.
        mStage->DestroyNow();
        mStage = Template::Parse({"stage", kStage})->Instantiate();
        each.plant(*mStage);
        const std::vector<std::string> problems = Problems();
        EXPECT_EQ(problems.size(), 1u) << testing::PrintToString(problems);
        // The count has already failed by now, and calling front on an empty list would be
        // undefined.
        if (problems.size() != 1) continue;
        EXPECT_THAT(problems.front(), testing::AllOf(testing::StartsWith(each.path), testing::HasSubstr(each.what)));
    }
}

// In a crowded fan the next card may lie over the letters of the rules: a card shows them whole when it is lifted.
TEST_F(LayoutCheckTest, LetsTheNextCardLieOverTheRulesInACrowdedFan) {
    Node& next = NextSlot(*mStage);
    // The copy is the third card, which is the number the fan names as crowded. It is placed 250
    // higher, well clear of the rules, so that it changes the count and nothing else.
    next.Clone(mStage->Find("Fan"))->SetLocalPosition({100, 250});
    // This is the same move that is reported as a fault in a fan of two. The second card's left
    // edge goes from 70 to 110 px right of the first card's left edge before the move, and the
    // move brings it 40 px further back over the letters.
    next.SetLocalPosition({30, 0});
    EXPECT_THAT(Problems(), testing::IsEmpty());
}

// Two items of a list, named after their cards, the left one held, with its face's pop-up over its neighbour's name and
// stamp, and clear of its cost; a price of its own, and a title that is no item.
constexpr const char* kHeld = R"(
<Node name="Held">
  <Camera name="Camera" overlay="true"/>
  <Canvas name="List" camera="Camera" mode="Camera">
    <Text name="Title" pos="0,400" size="800,80" fontSize="48" text="The Hall of Echoes"/>
    <Node name="1001" pos="-200,0">
      <Node name="Face" size="300,400">
        <Text name="Name" pos="0,-15" size="268,48" text="Lantern Swing"/>
        <Node name="Tips" pos="150,0" size="10,10">
          <Canvas order="10" inFront="a pop-up beside its held card"/>
          <Image name="Plate" pos="200,0" size="300,120"/>
          <Text name="Words" pos="200,0" size="280,80" text="Burn: hurts each turn."/>
        </Node>
      </Node>
      <Text name="Price" pos="0,-250" size="200,48" text="56 gold"/>
    </Node>
    <Node name="1002" pos="200,0">
      <Node name="Face" size="300,400">
        <Text name="Name" pos="0,-15" size="268,48" text="Ember Ward"/>
        <Image name="Cost" tag="ClearOfPopups" pos="-124,173" size="60,60"/>
      </Node>
      <Text name="Stamp" pos="0,40" size="200,48" text="Sold"/>
    </Node>
  </Canvas>
</Node>)";

// A marked pop-up may cover the texts of neighbouring items, but not those of its own item, nor a
// text that is no item. In the first case the plate is centred at 150, which is -200 for the item,
// 150 for the pop-up and 200 for the plate. It spans 0 to 300 and so lies over the neighbour's
// name and stamp, while its top at 60 stays below the cost, which starts at 143.
TEST_F(LayoutCheckTest, LetsAPopupInFrontLieOverItsNeighboursAlone) {
    // The usual stage has to go, since the checker would look at it together with the list.
    mStage->DestroyNow();
    struct Case {
        const char* where;
        Vec2 popup;
        bool marked;
        // One entry for each expected problem, so a path stands twice where two are expected. The
        // size check counts them, while the search below is content with one match for both.
        std::vector<std::string> starts;
    };
    const Case cases[] = {
        {"over the neighbour's name and stamp", {150, 0}, true, {}},
        {"over the neighbour's name and stamp, unmarked",
         {150, 0},
         false,
         {"Held/List/1002/Face/Name", "Held/List/1002/Stamp", "Held/List/1001/Face/Tips/Words",
          "Held/List/1001/Face/Tips/Words"}},
        {"over its own card's name", {-200, 0}, true, {"Held/List/1001/Face/Name", "Held/List/1001/Face/Name"}},
        {"over its own price", {-200, -250}, true, {"Held/List/1001/Price", "Held/List/1001/Face/Tips/Words"}},
        {"over a title that is no item", {0, 400}, true, {"Held/List/Title", "Held/List/Title"}},
        {"past the screen's edge", {1000, 0}, true, {"Held/List/1001/Face/Tips/Words", "Held/List/1001/Face/Tips"}},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.where);
        const Ref<Node> held = Template::Parse({"held", kHeld})->Instantiate();
        held->Find("Tips")->SetLocalPosition(each.popup);
        // An empty inFront takes the permission away, and the same position that was fine then
        // gives four problems.
        if (!each.marked) held->Find("Tips")->GetComponent<Canvas>()->inFront.clear();
        const std::vector<std::string> problems = Problems();
        EXPECT_EQ(problems.size(), each.starts.size()) << testing::PrintToString(problems);
        for (const std::string& start : each.starts) {
            // A text's path is followed by its words, and a pop-up's by what is wrong.
            EXPECT_THAT(problems, testing::Contains(testing::AnyOf(testing::StartsWith(start + " \""),
                                                                   testing::StartsWith(start + ": "))));
        }
        // The list must be gone before the next round builds another in the same place.
        held->DestroyNow();
    }
}

// Even a marked pop-up must keep off a node tagged ClearOfPopups and stay 24 px from the edge of
// the screen. These cases compare the measures as well, so they pin down how the overlap and the
// distance are worked out.
TEST_F(LayoutCheckTest, KeepsAPopupInFrontOffItsNeighboursCostsAndTheScreensEdge) {
    mStage->DestroyNow();
    struct Case {
        const char* where;
        Vec2 popup;
        std::vector<std::string> problems;
    };
    // The neighbour's cost spans 46 to 106 across. With the pop-up at -70 the plate ends at 80,
    // which leaves 34 px of overlap. At 800 the plate ends at 950, 10 from the edge and 14 short
    // of 24; at 460 up its top is at 520, 20 from the edge. At 786 it ends at 936, exactly 24
    // away, and that is enough.
    const Case cases[] = {
        {"over the neighbour's cost",
         {150, 150},
         {"Held/List/1002/Face/Cost: covered by Held/List/1001/Face/Tips/Plate of a pop-up in front over 60 px by 60 "
          "px"}},
        {"over the neighbour's cost, in part",
         {-70, 150},
         {"Held/List/1002/Face/Cost: covered by Held/List/1001/Face/Tips/Plate of a pop-up in front over 34 px by 60 "
          "px"}},
        {"near the screen's edge",
         {800, 0},
         {"Held/List/1001/Face/Tips: lies 10 px from the screen's edge, under 24 by 14"}},
        {"near the screen's top",
         {650, 460},
         {"Held/List/1001/Face/Tips: lies 20 px from the screen's edge, under 24 by 4"}},
        {"just far enough from the screen's edge", {786, 0}, {}},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.where);
        const Ref<Node> held = Template::Parse({"held", kHeld})->Instantiate();
        held->Find("Tips")->SetLocalPosition(each.popup);
        const std::vector<std::string> problems = Problems();
        EXPECT_EQ(problems.size(), each.problems.size()) << testing::PrintToString(problems);
        for (const std::string& problem : each.problems) {
            // The messages hold measures from boxes and not from letters, so they can be compared
            // in full.
            EXPECT_THAT(problems, testing::Contains(testing::StartsWith(problem)));
        }
        held->DestroyNow();
    }
}

// Two covers that must stay silent. The opaque panel hides Count completely, so no half-covered
// letters are left to see. The second is see-through and lies over everything, but it spans the
// whole screen, which makes it a dimmer and not a stray pop-up.
TEST_F(LayoutCheckTest, LeavesWhatIsHiddenUnderAnOpaqueCoverOrADimmer) {
    Node& panel = *mStage->Find("Panel");
    panel.SetLocalPosition({600, 200});
    // A size of 200 by 200 around the centre of Count leaves a margin on every side of its 60 by
    // 40 box.
    panel.SetSize({200, 200});
    EXPECT_THAT(Problems(), testing::IsEmpty());
    panel.SetLocalPosition({0, 0});
    panel.SetSize({1920, 1080});
    panel.GetComponent<Graphic>()->SetAlpha(0.4f);
    EXPECT_THAT(Problems(), testing::IsEmpty());
}

TEST_F(LayoutCheckTest, LeavesAWorldTextThatRunsPastTheScreen) {
    // The world goes on past the screen's edges, and a map is dragged along it.
    const Ref<Node> world = Template::Parse({"world", kWorld})->Instantiate();
    // The stage is still there, so the check goes over both and still has to come back empty.
    EXPECT_THAT(Problems(), testing::IsEmpty());
}

// LayoutMotion gives no value while a text types itself out, and otherwise a value that stays the
// same for as long as the picture does. Comparing the values of two frames therefore shows whether
// the layout has settled.
TEST_F(LayoutCheckTest, SeesTypingAndFadingAsMotion) {
    const Ref<Text> body = mStage->Find("Body")->GetComponent<Text>();
    body->TypeOut("Each line of this reads at the body size.", 0.5f);
    mDriver.Step();
    EXPECT_EQ(LayoutMotion(), std::nullopt);
    // One second is longer than the half second of typing, so the text is complete by the time the
    // value is taken.
    mDriver.Wait(1);
    const auto still = LayoutMotion();
    // A frame passes between the two readings, because equal values within one frame would prove
    // nothing.
    mDriver.Step();
    ASSERT_NE(still, std::nullopt);
    EXPECT_EQ(LayoutMotion(), still);
    body->FadeTo(0.2f, 0.5f);
    mDriver.Step();
    // Either no value or a different one counts as motion here, so the test does not depend on how
    // a fade is reported.
    EXPECT_NE(LayoutMotion(), still);
}

}  // namespace
}  // namespace dusk
