/*
 * Plays one window opening over another and closing again, once for each listed pair of transition
 * and background. Window A opens first, B covers it with the value 21, and tapping B's button must
 * hand back a result and bring A to the front. A screenshot taken while B is open samples points
 * inside and beside the panel, because the background decides what shows around it.
 */
#include "framework/windows/SceneController.h"
#include "framework/windows/TransitionPlayer.h"
#include "playtest/Driver.h"
#include "support/engine/TestContent.h"
#include "support/framework/FixtureWindow.h"

namespace dusk {
namespace {

using Transition = BaseUI::TransitionType;
using Background = BaseUI::BackgroundType;

class WindowPlayTest : public testing::TestWithParam<std::tuple<Transition, Background>> {};

// The stage is blue, and each window has a red panel from x = 220 to 420.
TEST_P(WindowPlayTest, AWindowOpensOverAnotherAndClosesWithItsResult) {
    Driver driver({.width = 640, .height = 360});
    driver.StartEngine();
    UseFixtures();
    WindowStack stack;
    stack.Install();
    SceneController::Instance().LoadScene("FixtureStage");
    BaseUI::ShowPage<WindowA>();
    driver.UntilWindow("FixtureWindowA");

    const auto [transition, background] = GetParam();
    // This must be set before B is shown, so that B opens with the pair under test.
    Service<FixtureWindows>() = {transition, background};
    Scope opener;
    int result = 0;
    // The callback writes `result` by reference, so `result` has to outlive the window.
    BaseUI::ShowPage<WindowB>(21, {&opener, [&](int given) { result = given; }});
    driver.Reach("FixtureWindowB/BtnOk");
    EXPECT_EQ(TextOf("FixtureWindowB/TxtValue"), "21");
    // GetWindow does not return a covered window, so A is null here and found again once B has
    // closed.
    EXPECT_EQ(BaseUI::GetWindow<WindowA>(), nullptr);

    const Bitmap shot = driver.Shoot();
    EXPECT_NEAR(shot.At(230, 180).r, 1, 0.02);
    // This point lies far outside the panel, where the stage's full blue shows unless the black
    // background dims it to 67 of 255, about 0.26.
    EXPECT_NEAR(shot.At(20, 180).b, background == Background::Black ? 67 / 255.f : 1, 0.02);
    // x = 217 is 3 pixels left of the panel's edge at 220, so red can only get there by spreading.
    EXPECT_EQ(shot.At(217, 180).r > 0.05f, background == Background::Blur)
        << "the lower panel bleeds only when blurred";

    driver.Tap("FixtureWindowB/BtnOk");
    driver.Reach("FixtureWindowA/BtnOk");
    driver.UntilClosed("FixtureWindowB");
    EXPECT_EQ(result, 42);
    EXPECT_NE(BaseUI::GetWindow<WindowA>(), nullptr);
    EXPECT_THAT(driver.Faults(), testing::IsEmpty());
}

INSTANTIATE_TEST_SUITE_P(Each, WindowPlayTest,
                         testing::Values(std::tuple(Transition::None, Background::None),
                                         std::tuple(Transition::None, Background::Blur),
                                         std::tuple(Transition::Fade, Background::Black),
                                         std::tuple(Transition::Fade, Background::Blur),
                                         std::tuple(Transition::LowerCurtain, Background::Black),
                                         std::tuple(Transition::Transparent, Background::None)));

}  // namespace
}  // namespace dusk
