#pragma once

#include "engine/input/PointerEvent.h"
#include "framework/windows/ViewBehaviour.h"

namespace dusk {

class ArtifactTemplate;
class CanvasGroup;
class CardTemplate;
class Image;
class ShopUICtrl;
class Text;

/// One slot of the shop: a card or an artifact, with its price.
class ShopItem : public ViewBehaviour, public IPointerHandler {
public:
    static constexpr int kCard = 1;
    static constexpr int kArtifact = 2;
    static constexpr int kFullPrice = 10000;

    struct ShopItemConfig {
        /// The price that is shown and charged.
        int newCost() const { return CostVal * std::min(Discount, kFullPrice) / kFullPrice; }

        int ID = 0;
        int artifactOrCard = kCard;
        /// The full price.
        int CostVal = 0;
        int Discount = kFullPrice;
        bool Sold = false;
        /// With both the 4 and the 8 bit, a card lies face down until it is sold.
        int UiType = 0;
    };

    void InitItem(ShopUICtrl& ctrl, ShopItemConfig config);
    const ShopItemConfig& Config() const { return mConfig; }
    void RefreshUI();
    /// The "not enough gold" hint and the shade behind it.
    void ActiveGoldTips(bool active);

    void OnPointerDown(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent& event) override;

private:
    void Bind(Binder& bind) override;
    void OnEnable() override { RefreshUI(); }
    void Update() override;
    bool IsCard() const { return mConfig.artifactOrCard == kCard; }
    void FillFace();
    void FillPrice();
    void FillSoldMark();
    void ItemSelected(bool isOn);
    void Buy();

    Ref<ShopUICtrl> mCtrl;
    ShopItemConfig mConfig;
    Ref<CardTemplate> mCardItem;
    Ref<ArtifactTemplate> mArtifactItem;
    Ref<Node> mCardRoot, mBuyBtn, BuyedTips, Shadowmask, mObjDiscount;
    Ref<Text> mCost, mNewCost, mBuyedtips, GoldTips;
    Ref<Image> mGoldImg;
    Ref<CanvasGroup> GoldTipsCanvasGroup;
};

}  // namespace dusk
