#pragma once

#include "framework/widgets/BannerRect.h"
#include "framework/windows/BaseUI.h"
#include "player/state/WeaponData.h"

namespace dusk {

class Text;

/// The run's deck on a carousel, above a row of its artifacts. The top bar's back button closes it.
class MyCardPileUICtrl : public BaseUI, public IBannerData {
public:
    MyCardPileUICtrl();

    int length() const override { return static_cast<int>(mCards.size()); }
    Ref<IBannerItem> GetNewItem() override;
    void FillItemWithIndex(const Ref<IBannerItem>& item, int index) override;

private:
    void Bind(Binder& bind) override;
    void OnUIInit() override;
    void OnStart() override;
    void OnResume() override;
    void OnPause() override;
    void Hide() override;
    void ShowArtifacts();
    void OnBtnArtifactClick();

    Ref<BannerRect> mBannerView;
    Ref<Text> mTxtCardCount;
    Ref<Node> mCloneItem, mObjArtifact, mArtifactParent, mCloneArtifactItem;
    /// (index in the deck, card id), as read at the first show.
    std::vector<std::pair<int, int>> mCards;
    /// The run's artifacts, hidden ones too, as read at the first show.
    std::optional<std::vector<WeaponData>> ArtifactList;
};

}  // namespace dusk
