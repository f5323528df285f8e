/*
 * Hosts a card face on a carousel item and passes the item's focus on to the face's glow.
 */
#include "battle/view/faces/CarouselCard.h"

#include "battle/view/faces/CardTemplate.h"

namespace dusk {

CardTemplate& CarouselCard::Face() {
    if (!mCardTemplate) mCardTemplate = CardTemplate::Create(Item("Root"));
    return *mCardTemplate;
}

void CarouselCard::RefreshCard(int cardID, int index) {
    mCardID = cardID;
    mIndex = index;
    Face().SetActive(cardID != 0);
    if (cardID != 0) Face().SetCardID(cardID);
    // Reapplies the stored focus, so a refilled item keeps its glow and OnFocus runs again.
    SetFocus(mFocused);
}

void CarouselCard::SetFocus(bool focused) {
    mFocused = focused;
    Face().SetGlow(focused);
    OnFocus(focused);
}

}  // namespace dusk
