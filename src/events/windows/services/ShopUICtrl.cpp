/*
 * Fills a row of ShopItem slots from the event's config and handles paying for goods and for new
 * deals. Active stores the config, which the other methods read without a null test, then builds
 * the row and sets the first refresh price. A press on a slot returns here through BuyItem, which
 * changes the player's state and the slot's own config. A refresh replaces the ids in the shared
 * config and runs InitCard again over the existing slots.
 */
#include "events/windows/services/ShopUICtrl.h"

#include "engine/core/Log.h"
#include "engine/text/Text.h"
#include "framework/core/Localize.h"
#include "framework/windows/NodeUtil.h"
#include "player/state/GamePlayer.h"
#include "tables/CardTables.h"
#include "tables/Extend/ArtifactTable.Extend.h"

namespace dusk {
namespace {

/// The merchant's unlock whose number is the first price of a refresh, and what each one adds to it.
constexpr int kRefreshUnlock = 21;

// With a parameter of 20 the refreshes of one visit cost 20, 40, 60 and so on.
int RefreshStep() { return GamePlayer::Instance().GetEventParam(EventEnum::Merchant, kRefreshUnlock); }

}  // namespace

void ShopUICtrl::Bind(Binder& bind) {
    bind(mGrid, "Grid");
    bind(mOrigin, "node");
    bind(mBtnRefreshGoods, "BtnRefresh");
    bind(mTxtRefreshCost, "TxtRefreshCost");
    bind.Click("BtnRefresh", {this, &ShopUICtrl::OnBtnRefreshGoodsClick});
    mItemList.clear();
}

Routine ShopUICtrl::Active(Any data) {
    ShowDecoration("chinese_shop", "englis_shop");
    config = data.As<ShopEventConfig>();
    if (!config) {
        Log::Error("[ShopEventUICtrl] active with null param");
        co_return;
    }
    InitCard();
    // Set on each opening, so the rise in price lasts for one visit. ShowUiByType prints it and
    // has to come after.
    mRefreshBtnCost = RefreshStep();
    ShowUiByType();
}

void ShopUICtrl::Hide() {
    ServiceWindow::Hide();
    mItemList.clear();
}

void ShopUICtrl::InitCard() {
    // Switching everything off first hides the slots that a shorter deal leaves over: after five
    // goods, a deal of three shows three slots. It also lets SetActive(true) enable a reused slot
    // anew, and OnEnable redraws it.
    for (const Ref<ShopItem>& item : mItemList) item->SetActive(false);
    for (std::size_t i = 0; i < config->Cards.size(); ++i) {
        if (i == mItemList.size())
            mItemList.push_back(ComUtil::CloneTransform(mOrigin, mGrid)->AddComponent<ShopItem>());
        const int id = config->Cards[i];
        // Sold and UiType keep their defaults, so new goods are unsold and face up.
        mItemList[i]->InitItem(*this, {id, config->artifactOrCard, PriceOf(id), config->percent});
        mItemList[i]->SetActive(true);
    }
}

// Gives the price before the discount, which newCost applies later, to bet goods too: a betCost of
// 50 at 8000 is sold for 40. An id without a table row costs 0.
int ShopUICtrl::PriceOf(int id) const {
    if (!config->showCards) return config->betCost;
    if (config->artifactOrCard == ShopItem::kCard) {
        const auto* card = TableDataExtension::GetCardInfo(id);
        return card ? card->buyCost : 0;
    }
    const auto* artifact = Table<ArtifactTable>().GetLineByID(id);
    return artifact ? artifact->ShopPrice : 0;
}

void ShopUICtrl::ShowUiByType() {
    const bool canRefresh = GamePlayer::Instance().IsEventUnLock(EventEnum::Merchant, kRefreshUnlock);
    // The click handler calls the callback untested and relies on the button being hidden without
    // one.
    mBtnRefreshGoods->SetActive(canRefresh && config->OnRefreshCardCallBack);
    mTxtRefreshCost->SetText(std::to_string(mRefreshBtnCost));
}

void ShopUICtrl::OnBtnRefreshGoodsClick() {
    if (!CheckGold(mRefreshBtnCost)) return;
    // Charges the price on display before raising it for the next refresh.
    GamePlayer::Instance().AddGold(-mRefreshBtnCost);
    mRefreshBtnCost += RefreshStep();
    ShowUiByType();
    config->Cards = config->OnRefreshCardCallBack();
    InitCard();
}

// itemConfig is the slot's own config, so Sold must be set before RefreshUI reads it.
void ShopUICtrl::BuyItem(ShopItem::ShopItemConfig& itemConfig, ShopItem& shopItem) {
    if (itemConfig.Sold) return;
    GamePlayer& player = GamePlayer::Instance();
    const bool isCard = itemConfig.artifactOrCard == ShopItem::kCard;
    // An artifact can be owned once, which also stops a second slot with the same id. Cards may
    // repeat.
    if (!isCard && std::ranges::count(player.mArtifactIDList(), itemConfig.ID) > 0) {
        return ShowToast(Localize("shop_already_owned"));
    }
    if (!CheckGold(itemConfig.newCost())) return;

    if (isCard) {
        player.AppendCard(itemConfig.ID);
    } else {
        player.AddArtifact(itemConfig.ID);
    }
    player.AddGold(-itemConfig.newCost());
    itemConfig.Sold = true;
    shopItem.RefreshUI();
}

}  // namespace dusk
