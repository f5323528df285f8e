#pragma once

#include "battle/view/faces/CardTemplate.h"

namespace dusk {

class LongPressOrClickEventTrigger;

/// An item of a card list. It hosts a face under its child "Root".
class Card : public Component {
public:
    /// Shows the card and the item, and names the node after the card's id.
    void RefreshCard(CardPtr cardData);
    void ShowBuffDesc() { CardModel->ShowBuffDesc(); }
    void HideBuffDesc() { CardModel->HideBuffDesc(); }
    void SetBuffDescParentScale(float scale) { CardModel->SetBuffDescParentScale(scale); }

    Ref<CardTemplate> CardModel;

protected:
    /// Runs before the first card is shown. An override calls the base first.
    virtual void FindComponent();
    /// While the item is held, the face glows and shows its keywords at this scale.
    void ExplainWhileHeld(float scale);

    Ref<Node> root;
    const CardInfoTable::Line* mCardInfo = nullptr;
    CardPtr mCardData;
    Ref<LongPressOrClickEventTrigger> longPressOrClickEventTrigger;
};

}  // namespace dusk
