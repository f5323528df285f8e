/*
 * Fills a list item with one card's face. The first RefreshCard makes the face through
 * FindComponent; each call then hands it the card and looks up the table line, without which the
 * node is neither renamed nor activated.
 */
#include "battle/view/faces/Card.h"

#include "engine/core/Log.h"
#include "engine/ui/Canvas.h"
#include "framework/widgets/Triggers.h"

namespace dusk {

void Card::FindComponent() {
    root = GetNode()->Find("Root");
    CardModel = CardTemplate::Create(root);
}

// Uses CardModel at once, so it must run after FindComponent has made the face.
void Card::ExplainWhileHeld(float scale) {
    longPressOrClickEventTrigger = GetNode()->GetOrAddComponent<LongPressOrClickEventTrigger>();
    CardModel->GetNode()->GetComponentInChildren<FaceTips>()->OpenOutward();
    longPressOrClickEventTrigger->onMouseDown += {this, [this, scale] {
                                                      SetBuffDescParentScale(scale);
                                                      ShowBuffDesc();
                                                      CardModel->SetGlow(true);
                                                  }};
    longPressOrClickEventTrigger->onMouseUp += {this, [this] {
                                                    HideBuffDesc();
                                                    CardModel->SetGlow(false);
                                                }};
}

void Card::RefreshCard(CardPtr cardData) {
    if (!CardModel) FindComponent();
    // Cleared first, so that an early return never leaves the previous card's line behind. A null
    // card or an id of zero or less still leaves mCardData and the face on the previous card.
    mCardInfo = nullptr;
    if (!cardData || cardData->ID <= 0) return Log::Error("cardID 为 0");
    // The move empties cardData, so the steps below read mCardData.
    mCardData = std::move(cardData);
    CardModel->SetCardData(mCardData);
    mCardInfo = mCardData->Info();
    if (!mCardInfo) return Log::Error("找不到卡牌表里的卡牌，CardID:{}", mCardData->ID);

    GetNode()->SetName(std::to_string(mCardData->ID));
    root->SetActive(true);
    // Without a canvas of its own, the item is sorted and clipped with its list.
    if (const auto canvas = GetComponent<Canvas>()) GetNode()->RemoveComponent(canvas);
    SetActive(true);
}

}  // namespace dusk
