#pragma once

#include "framework/widgets/BannerRect.h"
#include "framework/windows/ViewBehaviour.h"

namespace dusk {

class CardTemplate;

/// A card on a carousel, with its face under the child "Root". The focused card glows; every card prints its whole
/// face, so a carousel stands its outer cards large enough to read.
class CarouselCard : public ViewBehaviour, public IBannerItem {
public:
    /// Card id 0 hides the face.
    void RefreshCard(int cardID, int index);
    int CardID() const { return mCardID; }

    Ref<Node> rectTransform() const override { return GetNode(); }
    int Index() const override { return mIndex; }
    void SetFocus(bool focused) override;

protected:
    /// Made on first use.
    CardTemplate& Face();
    /// After the face has taken the focus or lost it.
    virtual void OnFocus(bool focused) {}

private:
    Ref<CardTemplate> mCardTemplate;
    int mCardID = 0;
    int mIndex = -1;
    bool mFocused = false;
};

}  // namespace dusk
