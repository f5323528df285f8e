/*
 * Runs the window system frame by frame on small fixture windows and compares what they did with
 * an expected string. Each lifecycle call of a fixture window, and each result noted by a
 * callback, is appended to one shared string of steps, so a single comparison checks both what ran
 * and in which order. Most tests open windows through a helper that lets a frame pass and empties
 * that string, then tap, close or load scenes and take the steps again. Settings such as the layer
 * or the transition are shared too, and must be set before the window they are meant for is
 * opened.
 */
#include "engine/ui/Canvas.h"
#include "engine/ui/RawImage.h"
#include "framework/core/Localize.h"
#include "framework/windows/NetWindowsMgr.h"
#include "framework/windows/SceneController.h"
#include "framework/windows/TransitionPlayer.h"
#include "support/engine/TestContent.h"
#include "support/engine/WidgetTest.h"
#include "support/framework/FixtureWindow.h"

namespace dusk {
namespace {

constexpr Vec2 kOkButton{0, -120};

class BaseUITest : public WidgetTest {
protected:
    BaseUITest() {
        UseFixtures();
        mStack.Install();
        LoadStage();
    }

    static void LoadStage() { SceneController::Instance().LoadScene("FixtureStage"); }
    static FixtureWindows& Settings() { return Service<FixtureWindows>(); }
    // Reading also empties the string, so each expectation covers just the steps since the last
    // call.
    static std::string TakeSteps() { return std::exchange(Settings().steps, {}); }
    /// The window that a tap there would reach.
    std::string WindowAt(Vec2 point) const {
        // Climbs from the node that was hit to the nearest ancestor that is a fixture window. The
        // climb ends on null when the point hits nothing or something outside such a window.
        Ref<Node> node = HitTest(OnScreen(point)).node;
        while (node && !node->Name().starts_with("FixtureWindow")) node = node->Parent();
        return node ? node->Name() : "";
    }

    /// Opens the window and forgets the steps that took.
    template <class T>
    T& Open(int value = 0, BaseUI::OnClosed<T> onClosed = {}) {
        BaseUI::ShowPage<T>(value, std::move(onClosed));
        Frames();
        TakeSteps();
        // FindWindow rather than GetWindow, because GetWindow gives null for a window that is
        // covered, and some tests open a window beneath another one.
        return *BaseUI::FindWindow<T>();
    }
    // Writes the result among the lifecycle steps, which lets a test see whether the callback ran
    // before or after a window resumed or was destroyed.
    Delegate<const int&> NoteResult() {
        return {&mScope, [](int result) { Settings().steps += fmt::format("closed({}) ", result); }};
    }

    WindowStack mStack;
};

TEST_F(BaseUITest, AWindowCoversAnotherAndGivesItsResultAfterThatHasResumed) {
    Service<LanguageHooks>().text = [](std::string_view key) { return fmt::format("[{}]", key); };
    Open<WindowA>();

    BaseUI::ShowPage<WindowB>(21, NoteResult());
    // Binding, pausing the window below and activating happen inside ShowPage. OnStart and
    // OnResume wait for the next frame.
    EXPECT_EQ(TakeSteps(), "B.Bind A.OnPause B.Active ");
    Frames();
    EXPECT_EQ(TakeSteps(), "B.OnStart B.OnResume ");
    // The covered window is still open, but GetWindow does not return it until it has resumed.
    EXPECT_EQ(BaseUI::GetWindow<WindowA>(), nullptr);
    const WindowB& b = *BaseUI::GetWindow<WindowB>();
    EXPECT_EQ(b.Item("i#fixture_title")->GetComponent<Text>()->GetText(), "[fixture_title]");
    // The lowest window on the stack sorts at 600 and the next one 50 above it.
    EXPECT_EQ(b.WindowCanvas()->sortingOrder, 650);

    Tap(kOkButton);
    Frames();
    // The OK button gives back twice the parameter, so 21 becomes 42. The window below has resumed
    // by the time the callback runs, while the closed one still has its nodes.
    EXPECT_EQ(TakeSteps(), "B.OnPause B.Hide A.OnResume closed(42) B.DestroyUI ");
    EXPECT_NE(BaseUI::GetWindow<WindowA>(), nullptr);
}

TEST_F(BaseUITest, ShowingAgainReplacesTheParameterButKeepsTheFirstCallback) {
    WindowA& a = Open<WindowA>(1, NoteResult());
    // The window is already open, so this call refreshes it with 5. Its callback must be dropped,
    // and would fail the test if it ran.
    BaseUI::ShowPage<WindowA>(5, {&mScope, [] { FAIL(); }});
    Frames();
    Tap(kOkButton);
    Frames();
    // The result is 10, twice the new parameter 5. The old parameter 1 would have given 2.
    EXPECT_EQ(TakeSteps(), "A.Active A.OnRefresh A.OnPause A.Hide closed(10) A.DestroyUI ");

    // The window object outlives its nodes, so the reference still works. The callback was used up
    // by the first close, and these two calls together add one OnPause and one Hide but no second
    // result.
    a.Close();
    a.Finish();
    Frames();
    EXPECT_EQ(TakeSteps(), "A.OnPause A.Hide ");
}

TEST_F(BaseUITest, AWindowOpenedAsTheTopClosesTakesItsPlace) {
    Open<WindowA>();
    Open<WindowB>(0, NoteResult()).Finish();
    // Shown before any frame has run since Finish, so the closing window has a new one above it
    // before the window below could resume.
    BaseUI::ShowPage<WindowC>();
    Frames(2);
    EXPECT_FALSE(Logged("ui must remove in order"));
    const std::string steps = TakeSteps();
    EXPECT_EQ(steps.find("A.OnResume"), std::string::npos) << steps;
    EXPECT_NE(steps.find("closed(0)"), std::string::npos) << steps;
    EXPECT_EQ(mStack.Top(), BaseUI::GetWindow<WindowC>());
    // Needed beside the comparison above, which would also hold if both sides were null.
    EXPECT_NE(mStack.Top(), nullptr);

    BaseUI::PopWindow();
    Frames();
    EXPECT_EQ(mStack.Top(), BaseUI::GetWindow<WindowA>());
    EXPECT_NE(mStack.Top(), nullptr);
}

// Out of order only under one of its own layer: the pause window may lie over a dungeon that the game closes.
TEST_F(BaseUITest, AWindowClosedUnderAnotherLeavesTheStackAndResumesNobody) {
    // The pointer argument carries just the type of the upper window and is null in both calls.
    // The result tells whether closing the lower window was logged as out of order.
    const auto closeUnder = [this]<class Above>(PanelType layer, Above*) {
        WindowA& a = Open<WindowA>();
        Settings().layer = layer;
        Above& above = Open<Above>();
        // Drops earlier log lines, so that the second call does not find the message of the first.
        ClearLines();
        a.Finish();
        Frames(2);
        // The upper window has no step here: it was never paused, so there is nothing to resume.
        EXPECT_EQ(TakeSteps(), "A.OnPause A.Hide A.DestroyUI ");
        EXPECT_EQ(mStack.Top(), &above);
        EXPECT_TRUE(above.WinIsRunning());
        above.Finish();
        Frames(2);
        TakeSteps();
        return Logged("ui must remove in order");
    };
    // The layer stays set after a call. The pop-up case runs first, so the second call opens its
    // WindowA as a pop-up with WindowC in the tips layer above it.
    EXPECT_TRUE(closeUnder(PanelType::PanelPopUp, static_cast<WindowB*>(nullptr)));
    EXPECT_FALSE(closeUnder(PanelType::PanelTips, static_cast<WindowC*>(nullptr)));
}

TEST_F(BaseUITest, AWindowThatClosesItselfUnderAnotherGoesOnceUncovered) {
    WindowA& a = Open<WindowA>(4, NoteResult());
    WindowB& b = Open<WindowB>();
    // Unlike Finish in the test above, CloseWith on a covered window is put off: nothing happens
    // yet, and the 5 is kept for later.
    a.CloseWith(5);
    Frames(2);
    EXPECT_EQ(TakeSteps(), "");
    EXPECT_TRUE(a.IsShowing());

    b.Close();
    Frames(3);
    // The lower window goes straight to OnPause without an OnResume, since it is already due to
    // close. Its callback gets the 5 given while it was covered.
    EXPECT_EQ(TakeSteps(), "B.OnPause B.Hide A.OnPause B.DestroyUI A.Hide closed(5) A.DestroyUI ");
    EXPECT_FALSE(Logged("ui must remove in order"));
    EXPECT_EQ(mStack.Top(), nullptr);
}

TEST_F(BaseUITest, AWindowOfALowerLayerOpensUnderThoseThatCoverIt) {
    WindowA& a = Open<WindowA>();
    Settings().layer = PanelType::PanelNormal;
    BaseUI::ShowPage<WindowB>();
    Frames(2);
    // The new window is bound, activated and started, but not resumed, and the window above it is
    // not paused.
    EXPECT_EQ(TakeSteps(), "B.Bind B.Active B.OnStart ");
    EXPECT_EQ(mStack.Top(), &a);
    EXPECT_EQ(BaseUI::GetWindow<WindowB>(), nullptr);

    a.Close();
    Frames(2);
    // The lower window gets its first OnResume while the upper one closes, before the upper one's
    // nodes are destroyed.
    EXPECT_EQ(TakeSteps(), "A.OnPause A.Hide B.OnResume A.DestroyUI ");
    EXPECT_NE(BaseUI::GetWindow<WindowB>(), nullptr);
}

// A screen effect that ends as a tutorial opens must not find the tutorial above it.
TEST_F(BaseUITest, AWindowOpenedUnderAPassingOneWaitsUntilItHasClosedItself) {
    Settings().passing = true;
    WindowA& a = Open<WindowA>();
    // Switched off again before the second window opens, so that just the first one counts as
    // passing.
    Settings().passing = false;
    WindowB& b = Open<WindowB>(0, NoteResult());
    EXPECT_EQ(mStack.Top(), &a);
    EXPECT_EQ(BaseUI::GetWindow<WindowB>(), nullptr);
    // The later window takes the lower place at 600, and the passing one is moved up from there to
    // 650.
    EXPECT_EQ(b.WindowCanvas()->sortingOrder, 600);
    EXPECT_EQ(a.WindowCanvas()->sortingOrder, 650);
    EXPECT_EQ(WindowAt(kOkButton), "FixtureWindowA");

    a.Finish(false);
    Frames(2);
    EXPECT_EQ(TakeSteps(), "A.OnPause A.Hide B.OnResume A.DestroyUI ");
    EXPECT_FALSE(Logged("ui must remove in order"));
    EXPECT_EQ(mStack.Top(), &b);
    Tap(kOkButton);
    Frames();
    EXPECT_NE(TakeSteps().find("closed(0)"), std::string::npos);
}

TEST_F(BaseUITest, AWindowCoveredWhileItOpensIsResumedOnlyAtTheTop) {
    BaseUI::ShowPage<WindowA>();
    BaseUI::ShowPage<WindowB>();
    Frames(2);
    // Both windows are shown within one frame. The first is paused before its OnStart; OnStart
    // still runs in the next frame, but its OnResume is held back until the window above is
    // popped.
    EXPECT_EQ(TakeSteps(), "A.Bind A.Active B.Bind A.OnPause B.Active A.OnStart B.OnStart B.OnResume ");
    EXPECT_EQ(BaseUI::GetWindow<WindowA>(), nullptr);
    BaseUI::PopWindow();
    Frames();
    EXPECT_NE(TakeSteps().find("A.OnResume"), std::string::npos);
    EXPECT_NE(BaseUI::GetWindow<WindowA>(), nullptr);
}

TEST_F(BaseUITest, AWindowReopenedByItsCallbackKeepsItsNewListeners) {
    // The callback shows the same page while that page is still closing. The expected steps put
    // the new Bind after the old DestroyUI, so the two showings do not mix.
    WindowA& a = Open<WindowA>(1, {&mScope, [this] { BaseUI::ShowPage<WindowA>(2, NoteResult()); }});
    a.Close();
    Frames(3);
    EXPECT_EQ(TakeSteps(), "A.OnPause A.Hide A.DestroyUI A.Bind A.Active A.OnStart A.OnResume ");
    BaseUI::DispatchMessage(MsgDef::LEVEL_UP);
    Frames();
    // One message must be heard exactly once. Zero would mean that the late clean-up of the first
    // showing took the new listeners with it, and two that old ones were left.
    EXPECT_EQ(a.messagesHeard, 1);
}

TEST_F(BaseUITest, TheResultSurvivesTheWindowBelowOpeningTheSamePageAgain) {
    WindowA& a = Open<WindowA>();
    WindowB& b = Open<WindowB>(0, NoteResult());
    // This runs when the window below resumes, which is before the result is handed over. It shows
    // the page again and closes it with 2, and the pending result 1 must not be lost or replaced.
    a.whenResumed = [&] {
        BaseUI::ShowPage<WindowB>();
        b.CloseWith(2);
    };
    b.CloseWith(1);
    Frames();
    EXPECT_NE(TakeSteps().find("closed(1)"), std::string::npos);
}

TEST_F(BaseUITest, AClosingWindowTakesNoTapsAndPutsOffANewShow) {
    WindowA& a = Open<WindowA>(1, NoteResult());
    EXPECT_EQ(NameAt(kOkButton), "BtnOk");
    a.CloseWith(7);
    // No frame has passed since CloseWith, so the button has to stop taking hits at once.
    EXPECT_NE(NameAt(kOkButton), "BtnOk");
    // Shown while the window is closing, so it waits. The first callback gets 7, and the reopened
    // window then gives 6, twice its parameter 3.
    BaseUI::ShowPage<WindowA>(3, NoteResult());
    Frames(3);
    EXPECT_NE(TakeSteps().find("closed(7)"), std::string::npos);
    Tap(kOkButton);
    Frames();
    EXPECT_NE(TakeSteps().find("closed(6)"), std::string::npos);
}

// Each string is a frame of pointer events at the OK buttons, which lie on one another: d for down, u for up, and a
// mouse's releases too, which leave no touch behind.
struct ClosingTap {
    std::vector<std::string> frames;
    // The transition set for the upper window just before it opens.
    BaseUI::TransitionType exit;
    bool touch = true;
};

class ClosingTapTest : public BaseUITest, public testing::WithParamInterface<ClosingTap> {};

TEST_P(ClosingTapTest, ATapThatClosesTheTopWindowReachesNeitherTheOneBelowNorTheNextOneShown) {
    // The three windows give results that can be told apart: the lower one would give 2, the one
    // shown afterwards 14, and the upper one is noted by name.
    Open<WindowB>(1, NoteResult());
    Settings().transition = GetParam().exit;
    Open<WindowA>(5, {&mScope, [this] {
                          Settings().steps += "closed(A) ";
                          BaseUI::ShowPage<WindowC>(7, NoteResult());
                      }});
    // Lets the opening transition finish, so that the taps meet the closing one.
    Frames(40);
    TakeSteps();
    for (const std::string& frame : GetParam().frames) {
        // The events of one string are posted together and handled in the same frame. An empty
        // string is a frame without any event.
        for (const char event : frame) {
            const auto kind = event == 'd' ? InputEvent::Kind::PointerDown : InputEvent::Kind::PointerUp;
            mPlatform.Post({kind, OnScreen(kOkButton), GetParam().touch});
        }
        Frames();
    }
    Frames(60);
    const std::string steps = TakeSteps();
    EXPECT_NE(steps.find("closed(A)"), std::string::npos) << steps;
    EXPECT_EQ(steps.find("closed(2)"), std::string::npos) << steps;
    EXPECT_EQ(steps.find("closed(14)"), std::string::npos) << steps;
    EXPECT_NE(BaseUI::GetWindow<WindowC>(), nullptr);
}

using Exit = BaseUI::TransitionType;
// The cases cover a press and release in one frame and in several, a second tap in the same frame
// or soon after, and taps that go on while a transition plays.
INSTANTIATE_TEST_SUITE_P(Each, ClosingTapTest,
                         testing::Values(ClosingTap{{"d", "u"}, Exit::None}, ClosingTap{{"du"}, Exit::None},
                                         ClosingTap{{"d", "", "", "u"}, Exit::None, false},
                                         ClosingTap{{"dudu"}, Exit::None}, ClosingTap{{"du", "du"}, Exit::None},
                                         ClosingTap{{"du", "", "du"}, Exit::None, false},
                                         ClosingTap{{"d", "u", "d", "u"}, Exit::Fade},
                                         ClosingTap{{"dudu"}, Exit::LowerCurtain},
                                         ClosingTap{{"d", "u", "d", "u"}, Exit::Transparent}));

TEST_F(BaseUITest, WindowsRebuiltAfterASceneLoadKeepTheirOrderAndParameters) {
    WindowA& a = Open<WindowA>(1);
    WindowB& b = Open<WindowB>(2);
    WindowStack battle;
    battle.Install();
    // With another stack installed, the load destroys the nodes of both windows but does not close
    // them, hence no OnPause or Hide.
    LoadStage();
    EXPECT_EQ(TakeSteps(), "A.DestroyUI B.DestroyUI ");
    EXPECT_EQ(BaseUI::GetWindow<WindowB>(), &b) << "a running window is found even without its node";

    mStack.Install();
    LoadStage();
    // Rebuilds from the bottom of the stack upwards, which gives the windows their former sorting
    // orders of 600 and 650 again.
    BaseUI::RebuildPages();
    EXPECT_EQ(TakeSteps(), "A.Bind A.Active B.Bind B.Active ");
    Frames();
    EXPECT_EQ(a.WindowCanvas()->sortingOrder, 600);
    EXPECT_EQ(b.WindowCanvas()->sortingOrder, 650);
    EXPECT_EQ(b.Item("TxtValue")->GetComponent<Text>()->GetText(), "2");
    EXPECT_EQ(mStack.Top(), &b);
}

TEST_F(BaseUITest, AKeptWindowOutsideTheStackPausesNobodyAndIsBuiltOnce) {
    Open<WindowA>();
    Settings().inStack = false;
    Settings().dontDestory = true;
    Open<WindowB>().Close();
    // The other window lies outside the stack, so opening it did not cover this one.
    EXPECT_NE(BaseUI::GetWindow<WindowA>(), nullptr);
    Frames();
    LoadStage();
    TakeSteps();
    BaseUI::ShowPage<WindowB>();
    Frames();
    // There is no B.Bind: the nodes were kept through both the close and the scene load.
    EXPECT_EQ(TakeSteps(), "B.Active B.OnStart B.OnResume ");
    EXPECT_EQ(NameAt(kOkButton), "BtnOk");
}

TEST_F(BaseUITest, DelaysAndWatchesEndWithTheShowing) {
    DispatchOnSet<int> gold;
    int calls = 0;
    WindowA& a = Open<WindowA>();
    a.Delay(1, [&] { ++calls; });
    // The same watch is added twice with the same owner, yet one change of the value calls back
    // once.
    for (int i = 0; i < 2; ++i) a.Watch(gold, {&a, [&] { ++calls; }});
    gold.Set(1);
    EXPECT_EQ(calls, 1);

    a.Close();
    Frames();
    // Set on a window that is already closed, so it must not fire when that window opens again.
    a.Delay(0, [&] { ++calls; });
    Open<WindowA>();
    gold.Set(2);
    Frames(40);
    // Still the one call from before the close: the pending delay, the delay set while closed and
    // the watch have all ended, although the same window is open again.
    EXPECT_EQ(calls, 1);
}

TEST_F(BaseUITest, NeitherAMissingTemplateNorAWrongParameterHoldsUpTheTransitions) {
    Settings().transition = BaseUI::TransitionType::Transparent;
    // There is no template for this window, and the next one is handed a float where it expects an
    // int. Each leaves a fault, and neither may keep the player busy, or the last window would not
    // appear.
    BaseUI::ShowPage<FixtureWindow<'Z'>>();
    BaseUI::ShowWindow(std::make_unique<WindowA>(), 1.5f, {});
    BaseUI::ShowPage<WindowB>();
    Frames(10);
    EXPECT_FALSE(TransitionPlayer::Instance().IsPlaying());
    EXPECT_NE(BaseUI::GetWindow<WindowB>(), nullptr);
    EXPECT_THAT(TakeFaults(), testing::ElementsAre(testing::HasSubstr("FixtureWindowZ"),
                                                   "Invalid type: float passed to BaseUI expecting int"));
}

TEST_F(BaseUITest, EachFadeStartsOpaqueAndBlocksTapsUntilItEnds) {
    Open<WindowA>();
    TransitionPlayer& player = TransitionPlayer::Instance();
    // The second fade is queued behind the first and must start from full cover again.
    for (int i = 0; i < 2; ++i) player.Play<FadeTransition>(PauseFor(0));
    int opaqueFrames = 0;
    int frames = 0;
    for (Frames(); player.IsPlaying(); Frames(), ++frames) {
        EXPECT_EQ(NameAt(kOkButton), "Cover");
        opaqueFrames += player.CoverMaterial().GetFloat("_Progress") == 0;
    }
    EXPECT_EQ(opaqueFrames, 2);
    // Each fade takes one opaque frame and 17 more, which makes 36 for the two.
    EXPECT_EQ(frames, 2 * (1 + 17));
    EXPECT_EQ(NameAt(kOkButton), "BtnOk");
}

TEST_F(BaseUITest, IsRaycastUIAsksOnlyTheTopWindow) {
    EXPECT_FALSE(BaseUI::IsRaycastUI());
    Open<WindowA>();
    Move({0, 0});
    EXPECT_TRUE(BaseUI::IsRaycastUI());
    Move({800, 0});
    EXPECT_FALSE(BaseUI::IsRaycastUI());
}

TEST_F(BaseUITest, ScenesAreAnnouncedWhenLoadedAndUnloaded) {
    std::string heard;
    const MessageCallback note{&mScope, [&](int id, const Any& scene, const Any& param) {
                                   heard += fmt::format("{}:{}:{} ", id, *scene.As<std::string>(), param.Or(0));
                               }};
    BaseUI::AttachListener(MsgDef::MSG_SCENCE_LOAD_FINISH, note);
    BaseUI::AttachListener(MsgDef::MSG_SCENCE_UNLOAD_FINISH, note);
    const WindowA& a = Open<WindowA>();
    // Loaded in addition to the stage, so the open window keeps its node. The returned reference
    // turns null once the scene is removed below.
    const Ref<Node> added = SceneController::Instance().LoadScene("Deep/FixtureScene", true, 7);
    SceneController::Instance().RemoveScene("Deep/FixtureScene", 8);
    Frames(4);
    EXPECT_EQ(heard, "101:Deep/FixtureScene:7 102:Deep/FixtureScene:8 ");
    EXPECT_FALSE(added);
    EXPECT_TRUE(a.GetNode());
}

}  // namespace
}  // namespace dusk
