/*
 * Builds small widget trees from markup, sends them pointer, key and text input, and checks the
 * values, events and visible state that result. Listeners are tied to the fixture's scope and
 * often append to a string, so one comparison proves both which events fired and in what order.
 * Positions are measured from the centre of the screen.
 */
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Toggle.h"
#include "support/engine/WidgetTest.h"

namespace dusk {
namespace {

using Controls = WidgetTest;

TEST_F(Controls, AButtonClicksOnlyWhileItAndItsGroupsAreInteractable) {
    Build(R"(<Button name='Behind' anchor='stretch'/>
        <CanvasGroup name='Group'><Button name='Ok' size='100'/></CanvasGroup>)");
    int clicks = 0;
    // The stretched button lies under the other one, so it would hear a tap that a disabled button
    // or group let pass.
    Get<Button>("Behind")->onClick += {&mScope, [] { ADD_FAILURE() << "the tap went through"; }};
    Get<Button>("Ok")->onClick += {&mScope, [&] { ++clicks; }};
    Tap({0, 0});
    Get<CanvasGroup>("Group")->interactable = false;
    Tap({0, 0});
    Get<CanvasGroup>("Group")->interactable = true;
    Get<Button>("Ok")->interactable = false;
    Tap({0, 0});
    EXPECT_EQ(clicks, 1);
}

TEST_F(Controls, APressShowsAtOnceAndLeavesTheScaleToOthers) {
    Build("<Button name='Ok' size='100' scale='2'/>");
    Press({0, 0});
    // No frame has run since the press, so the shrink cannot wait for a tween's first step.
    EXPECT_LT(N("Ok")->Scale().x, 2);
    Release({0, 0});
    Frames(10);
    EXPECT_EQ(N("Ok")->Scale().x, 2);

    // The click starts a tween on the same scale that the press animates; the button's own return
    // to 2 must not overwrite it.
    Get<Button>("Ok")->onClick += {&mScope, [this] { N("Ok")->ScaleTo(3, 0.1f); }};
    Tap({0, 0});
    Frames(10);
    EXPECT_EQ(N("Ok")->Scale().x, 3);
}

TEST_F(Controls, AGroupKeepsOneToggleOnAndClonesJoinIt) {
    Build(
        "<ToggleGroup name='Group'><Toggle name='A' size='100' mark='Mark'><Node name='Mark'/></Toggle></ToggleGroup>");
    const Ref<Toggle> a = Get<Toggle>("A"), b = N("A")->Clone(N("Group"))->GetComponent<Toggle>();
    // Moved clear of the first toggle, so that a tap reaches just one of them.
    b->GetNode()->SetLocalX(200);
    std::string told;
    a->onValueChanged += {&mScope, [&](bool on) { told += on ? "A" : "a"; }};
    b->onValueChanged += {&mScope, [&](bool on) { told += on ? "B" : "b"; }};

    a->SetIsOn(true);
    Tap({200, 0});
    EXPECT_FALSE(N("A")->Child(0)->IsActiveSelf());
    EXPECT_TRUE(b->GetNode()->Child(0)->IsActiveSelf());
    Tap({200, 0});
    EXPECT_FALSE(Get<ToggleGroup>("Group")->AnyTogglesOn());
    Get<ToggleGroup>("Group")->allowSwitchOff = false;
    Tap({0, 0});
    Tap({0, 0});
    // Turning B on reports "a" before "B", a second tap gives "b", and once switching off is
    // barred the last tap on A reports nothing.
    EXPECT_EQ(told, "AaBbA");
}

TEST_F(Controls, ASliderFollowsThePointerWithinItsRange) {
    Build(
        "<Slider name='S' size='400,40' min='10' max='20' fill='Fill'><Image name='Fill' anchor='stretch'/></Slider>");
    // The slider spans -200 to 200, so -100 is a quarter of the way: 10 + 0.25 * 10 = 12.5, with a
    // quarter of 400 filled.
    Press({-100, 0});
    EXPECT_NEAR(Get<Slider>("S")->Value(), 12.5, 0.001);
    EXPECT_NEAR(N("Fill")->Size().x, 100, 0.01);
    // A held pointer is still followed off the 40 high bar, and the value stops at the maximum.
    Move({900, 300});
    EXPECT_EQ(Get<Slider>("S")->Value(), 20);
}

TEST_F(Controls, AFieldEditsByCharacterAndEndsBeforeAButtonClicks) {
    Build(R"(<InputField name='Field' size='400,80' label='Label' placeholder='Hint' characterLimit='4'>
        <Text name='Label' anchor='stretch' align='left' wrap='false'/><Node name='Hint'/></InputField>
        <Button name='Ok' size='100' pos='0,-200'/>)");
    std::string told;
    Get<InputField>("Field")->onEndEdit += {&mScope, [&](const std::string& text) { told += text; }};
    Get<Button>("Ok")->onClick += {&mScope, [&] { told += " ok"; }};
    using Kind = InputEvent::Kind;

    Send({.kind = Kind::Text, .text = "unheard"});
    Tap({0, 0});
    EXPECT_TRUE(mPlatform.IsTextInputActive());
    Send({.kind = Kind::Composition, .text = "mu"});
    EXPECT_EQ(Get<Text>("Label")->GetText(), "mu");
    EXPECT_FALSE(N("Hint")->IsActiveSelf());
    Send({.kind = Kind::Text, .text = "暮行者"});
    Send({.kind = Kind::Key, .key = Key::Left});
    Send({.kind = Kind::Key, .key = Key::Backspace});
    // Left and Backspace removed the middle character, leaving two with the caret between them.
    // The line break is dropped and the limit of 4 has room for just "ab".
    Send({.kind = Kind::Text, .text = "\nabc"});
    Tap({0, -200});
    EXPECT_EQ(told, "暮ab者 ok");
    EXPECT_FALSE(mPlatform.IsTextInputActive());
}

}  // namespace
}  // namespace dusk
