/*
 * Opens the KitSheet template through the driver, taps a tab, types into the input field, and then
 * checks the state, the text boxes and one pixel of the drawn picture. The taps and the typing
 * must come first, because the checks read what they leave behind.
 */
#include <gtest/gtest.h>

#include "engine/core/Services.h"
#include "engine/scene/Scenes.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Toggle.h"
#include "playtest/Show.h"

namespace dusk {
namespace {

TEST(KitSheet, DrawsWithNoTextSpillingAndAnswersTaps) {
    Driver driver;
    Show(driver, {.templates = {"KitSheet"}});
    driver.Tap("TabTarot");
    driver.Tap("Input");
    // Typing needs a field with the focus, which the tap on Input gives.
    driver.Type("暮行者");

    const Ref<Node> sheet = Service<Scenes>().Find("KitSheet");
    EXPECT_EQ(sheet->GetComponentInChildren<ToggleGroup>()->ActiveToggle()->GetNode()->Name(), "TabTarot");
    EXPECT_EQ(sheet->GetComponentInChildren<InputField>()->GetText(), "暮行者");
    for (const Ref<Text>& text : sheet->GetComponentsInChildren<Text>()) {
        EXPECT_FALSE(text->Overflows()) << text->GetNode()->Path();
    }

    const Bitmap picture = driver.Shoot();
    const Vec2 onButton = ScreenCenterOf(*sheet->Find("BtnBuy")) + Vec2(0, 28);
    // Screen y counts up from the bottom and the rows of the picture count down from the top, so y
    // is taken from the height.
    const Color face = picture.At(static_cast<int>(onButton.x), picture.height - static_cast<int>(onButton.y));
    EXPECT_GT(face.r, face.b + 0.3f) << "the main button is amber";
    // Asked last, so that faults from showing, tapping, typing and drawing are all included.
    EXPECT_EQ(driver.Faults(), std::vector<std::string>{});
}

}  // namespace
}  // namespace dusk
