/*
 * Switches a button between its normal and its muted look. The component added to the button
 * remembers the normal look, so repeated calls in either direction are harmless.
 */
#include "framework/widgets/Affordance.h"

#include "engine/text/Text.h"
#include "engine/ui/Image.h"
#include "framework/widgets/Pictures.h"

namespace dusk {

namespace {

constexpr Color kQuietLabel = Color::Rgb(0xB8A88C);

}  // namespace

/// What the button looked like before it was first muted.
class Affordance : public Component {
public:
    void Show(bool affordable) {
        const Ref<Image> face = GetComponent<Image>();
        const Ref<Text> label = GetNode()->GetComponentInChildren<Text>();
        // Recorded once, on the first call. Recording again while muted would make the muted look
        // the one to restore.
        if (!mRemembered) {
            mRemembered = true;
            mFace = face ? face->GetSprite() : nullptr;
            if (label) mLabel = label->color;
        }
        if (face) {
            if (affordable) {
                face->SetSprite(mFace);
            } else {
                UtilExtension::SetSprite(face, "kit_button_muted");
            }
        }
        // The face and the label are handled separately, as a button may lack either.
        if (label) label->color = affordable ? mLabel : kQuietLabel;
    }

private:
    bool mRemembered = false;
    SpritePtr mFace;
    Color mLabel;
};

void ShowAffordable(const Ref<Node>& button, bool affordable) {
    button->GetOrAddComponent<Affordance>()->Show(affordable);
}

}  // namespace dusk
