#pragma once

#include "events/windows/services/ServiceWindow.h"
#include "events/windows/services/ShopItem.h"

namespace dusk {

/// A merchant's row of cards or artifacts, sold for gold.
class ShopUICtrl : public ServiceWindow {
public:
    struct ShopEventConfig {
        /// Card ids or artifact ids.
        std::vector<int> Cards;
        int artifactOrCard = ShopItem::kCard;
        /// False for bet goods, which all cost `betCost`.
        bool showCards = true;
        int betCost = 0;
        /// The share of each price that is asked, in ten-thousandths.
        int percent = ShopItem::kFullPrice;
        /// Deals new goods.
        std::function<std::vector<int>()> OnRefreshCardCallBack;
    };
    using Param = ShopEventConfig;

    ShopUICtrl() : ServiceWindow(WindowDef::ShopUI) {}

    void BuyItem(ShopItem::ShopItemConfig& itemConfig, ShopItem& shopItem);

private:
    void Bind(Binder& bind) override;
    Routine Active(Any data) override;
    void Hide() override;
    void InitCard();
    int PriceOf(int id) const;
    void ShowUiByType();
    void OnBtnRefreshGoodsClick();

    std::shared_ptr<ShopEventConfig> config;
    Ref<Node> mGrid, mOrigin, mBtnRefreshGoods;
    Ref<Text> mTxtRefreshCost;
    std::vector<Ref<ShopItem>> mItemList;
    int mRefreshBtnCost = 0;
};

}  // namespace dusk
