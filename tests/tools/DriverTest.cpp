/*
 * Runs scripts against a small stage to show that the driver can do only what a player could. The
 * fixture starts the engine, builds the stage and numbers its buttons, and each click adds the
 * number of its button to mClicks. Tests send commands through Play and compare what was printed,
 * or why the script stopped, with what they expect. Buttons may be hidden, disabled, off the
 * screen or covered, and a tap must notice each of these.
 */
#include "playtest/Driver.h"

#include <sstream>

#include "engine/scene/Template.h"
#include "engine/ui/Button.h"
#include "playtest/Script.h"

namespace dusk {
namespace {

// Both rows share a name, so Row#2 is needed to reach the second. Sticker is 100 wide and lies
// over the middle of the second button, which is 200 wide, so a tap there has to find a spot at
// the side.
constexpr const char* kStage = R"(
<Node name="Stage">
  <Canvas/>
  <Node name="Row" pos="-400,0"><Image name="Buy" size="200,100"><Button/><Text name="Price" text="9"/></Image></Node>
  <Node name="Row" pos="400,0"><Image name="Buy" size="200,100"><Button/></Image></Node>
  <Image name="Sticker" pos="400,0" size="100,200"/>
  <Image name="Dead" pos="0,300" size="100"><Button interactable="false"/></Image>
  <Image name="Far" pos="0,900" size="100"><Button/></Image>
  <Image name="Cover" anchor="stretch" active="false"/>
</Node>)";

class DriverTest : public testing::Test, public Object {
protected:
    DriverTest() {
        mDriver.StartEngine();
        mStage = Template::Parse({"stage", kStage})->Instantiate();
        int index = 0;
        // Numbers start at 1 and are copied into each handler, so a click reports its own button
        // and not the last value of index.
        for (const Ref<Button>& button : mStage->GetComponentsInChildren<Button>()) {
            button->onClick += {this, [this, number = ++index] { mClicks.push_back(number); }};
        }
    }

    /// What the script printed, or why it failed.
    std::string Play(const std::string& script) {
        std::istringstream in(script);
        std::ostringstream out;
        try {
            RunScript(mDriver, in, out);
        } catch (const Stuck& stuck) {
            // Only the reason is returned, so anything printed before the failure is dropped.
            return stuck.what();
        }
        return out.str();
    }

    Driver mDriver{{.width = 1280, .height = 720}};
    Ref<Node> mStage;
    std::vector<int> mClicks;
};

TEST_F(DriverTest, TapsButtonsByNameByLabelAndWhereTheyShow) {
    // Tapping the label Price counts as a tap on the button under it, hence the third click is a
    // 1. The buttons command leaves out Dead and Far, which cannot be tapped.
    EXPECT_EQ(Play("# a comment\n\ntap Buy\ntap Row#2/Buy\ntap Price\ntexts\nbuttons"),
              "Stage/Row/Buy/Price: 9\nStage/Row/Buy\nStage/Row/Buy\n");
    EXPECT_EQ(mClicks, (std::vector{1, 2, 1}));
}

TEST_F(DriverTest, IsStoppedByWhatStopsAPlayer) {
    using testing::HasSubstr;
    EXPECT_THAT(Play("tap Dead"), HasSubstr("not interactable"));
    EXPECT_THAT(Play("tap Far"), HasSubstr("off the screen"));
    EXPECT_THAT(Play("tap Row#3/Buy"), HasSubstr("no such node"));
    EXPECT_THAT(Play("type hello"), HasSubstr("no field has the focus"));
    EXPECT_THAT(Play("wait 1\nwait soon"), HasSubstr("line 2"));
    // The cover is shown only now, since it stretches over the whole stage and would have stopped
    // the taps above for another reason.
    mStage->Find("Cover")->SetActive(true);
    EXPECT_THAT(Play("tap Buy"), HasSubstr("Stage/Cover would take the tap"));
    EXPECT_TRUE(mClicks.empty());
}

TEST_F(DriverTest, ListsWindowsLowestFirst) {
    // Upper comes first in the tree but has order 600, so it is listed after Lower, which sets
    // none. Inner is nested in another canvas and Closed is inactive, so neither is listed.
    Template::Parse({"windows", R"(
<Node name="Root">
  <Camera name="Camera" overlay="true"/>
  <Canvas name="Upper" camera="Camera" mode="Camera" order="600"><Canvas name="Inner" order="900"/></Canvas>
  <Canvas name="Lower" camera="Camera" mode="Camera"/>
  <Canvas name="Closed" camera="Camera" mode="Camera" active="false"/>
</Node>)"})
        ->Instantiate();
    EXPECT_EQ(Play("until Upper\nclosed Closed\nwindows"), "Lower\nUpper\n");
    EXPECT_THAT(Play("until Closed"), testing::HasSubstr("waited in vain for Closed (windows: Lower Upper)"));
}

TEST_F(DriverTest, WaitsForACoverToGo) {
    const Ref<Node> cover = mStage->Find("Cover");
    cover->SetActive(true);
    // The cover goes away after 2 seconds, so the tap below succeeds only if the driver keeps
    // trying while the button is covered.
    DelayedCall(cover, 2, [cover] { cover->Destroy(); });
    mDriver.Tap("Buy");
    EXPECT_EQ(mClicks, std::vector{1});
}

}  // namespace
}  // namespace dusk
