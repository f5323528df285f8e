/*
 * Serves three trading events: a shop, a recycler and a forge. Each `FillUI` stores the event's
 * row in `mLine`, and the option methods read goods and prices from it without a check, so they
 * rely on a successful fill. Some unlocks are not options but adjust the goods or prices before a
 * page opens. Shop, recycling, copying and the main forge pass their prices to the page, while the
 * forge's two further options take the gold here through `Pay` before they draw.
 */
#include "events/windows/point/TradeHandlers.h"

#include "events/windows/services/ForgeUICtrl.h"
#include "events/windows/services/RecycleUICtrl.h"
#include "framework/core/Localize.h"
#include "player/state/GamePlayer.h"
#include "progression/windows/rewards/AwardPropertyPage.h"
#include "progression/windows/rewards/OutcomeText.h"
#include "tables/ArtifactTables.h"
#include "tables/EventTextTables.h"
#include "tables/Extend/CardLibraryOccTable.Extend.h"
#include "tables/MapLayoutTables.h"

namespace dusk {
namespace {

using RecycleType = RecycleUICtrl::RecycleType;

constexpr int kAsManyAsWanted = 99;

}  // namespace

EventTipsMerchantHandler::EventTipsMerchantHandler(EventSelectTipUICtrl& ctrl)
    : EventTipsHandler(EventEnum::Merchant, ctrl) {
    Serve(Main, &EventTipsMerchantHandler::OpenMerchant);
    Serve(PrivateStock, &EventTipsMerchantHandler::BonusCards);
    Serve(Bet, &EventTipsMerchantHandler::BetCards);
}

bool EventTipsMerchantHandler::FillUI() {
    mLine = Table<ShopEventTable>().GetLineByID(EventID());
    return FillFrom(mLine, Table<SceneConfigTable>().ChapterPicture("event_shop"));
}

int EventTipsMerchantHandler::OpenMerchant() {
    return OpenShop(IsUnlocked(FinerGoods) ? mLine->HighShopGather : mLine->Gather, {});
}

int EventTipsMerchantHandler::BetCards() {
    // The parameter holds the gather and the stake: "300|50" opens gather 300 with a bet cost of
    // 50. Without a bar the cost is 0.
    const auto [gather, cost] = ParamOf(*mLine, Bet);
    return OpenShop(gather, {.showCards = false, .betCost = cost.value_or(0)});
}

int EventTipsMerchantHandler::OpenShop(int gatherid, ShopUICtrl::ShopEventConfig config) const {
    config.artifactOrCard = mLine->ArtifactOrCard;
    // Captures the gather and the row pointer by value, not `this`, so restocking does not depend
    // on the handler.
    config.OnRefreshCardCallBack = [gatherid, line = mLine] {
        return line->ArtifactOrCard == ShopItem::kCard
                   ? Table<CardLibraryOccTable>().GetCardListByID(gatherid, line->Num)
                   : Table<GetArtifactListTable>().GetArtifactByID(gatherid, line->Num);
    };
    // The first stock comes from the same callback as later ones, so both follow the same gather
    // and count.
    config.Cards = config.OnRefreshCardCallBack();
    for (const int discount : {Discount, DeepDiscount}) {
        // The lowest percentage wins and discounts do not multiply: from a full price, 80 and 60
        // give 60, not 48. A locked discount counts as full price and so changes nothing.
        config.percent = std::min(config.percent, UnlockNumber(discount).value_or(ShopItem::kFullPrice));
    }
    BaseUI::ShowPage<ShopUICtrl>(std::move(config));
    return Done;
}

EventTipsRecycleHandler::EventTipsRecycleHandler(EventSelectTipUICtrl& ctrl)
    : EventTipsHandler(EventEnum::Recycle, ctrl) {
    Serve(Main, &EventTipsRecycleHandler::Recyle);
    Serve(Copy, &EventTipsRecycleHandler::Dumplicate);
    Serve(Threaten, &EventTipsRecycleHandler::Deterrence);
}

bool EventTipsRecycleHandler::FillUI() {
    mLine = Table<BuyBackEventTable>().GetLineByID(EventID());
    return FillFrom(mLine, "event_recyle");
}

int EventTipsRecycleHandler::Recyle() {
    // Only the first of the five prices is waived; the later steps cost the same with or without
    // the unlock.
    const int first = IsUnlocked(FirstIsFree) ? 0 : mLine->Price1;
    BaseUI::ShowPage<RecycleUICtrl>({.Type = RecycleType::Recyle,
                                     .number = kAsManyAsWanted,
                                     .CostMoney = true,
                                     .costList = {first, mLine->Price2, mLine->Price3, mLine->Price4, mLine->Price5}});
    return Done;
}

int EventTipsRecycleHandler::Dumplicate() {
    BaseUI::ShowPage<RecycleUICtrl>(
        {.Type = RecycleType::Copy, .number = 1, .CostMoney = true, .costList = {ParamOf(*mLine, Copy).first}});
    return Done;
}

int EventTipsRecycleHandler::Deterrence() {
    const auto drawn = Table<RandomDivinationTable>().SelectLine(ParamOf(*mLine, Threaten).first);
    // An empty draw still uses the option up, without showing a page.
    if (drawn.empty()) return Done;
    const int gold = drawn.front()->Param1;
    // The sign chooses the message; zero goes with the losses.
    const std::string info = Localize(gold > 0 ? "10002" : "10005", gold);
    BaseUI::ShowPage<AwardPropertyPage>({.Properties = {{Localize(drawn.front()->ResultTitle), info}}},
                                        {this, [gold] { GamePlayer::Instance().AddGold(gold); }});
    return Done;
}

EventTipsForgingHandler::EventTipsForgingHandler(EventSelectTipUICtrl& ctrl)
    : EventTipsHandler(EventEnum::Forging, ctrl) {
    Serve(Main, &EventTipsForgingHandler::Forge);
    Serve(Body, &EventTipsForgingHandler::BodyForge);
    Serve(Mystery, &EventTipsForgingHandler::MysteryForge);
}

bool EventTipsForgingHandler::FillUI() {
    mLine = Table<ForgeEventTable>().GetLineByID(EventID());
    return FillFrom(mLine, Table<SceneConfigTable>().ChapterPicture("event_forge"));
}

int EventTipsForgingHandler::Forge() {
    // A copy, because the row belongs to the table and must keep its prices for later visits.
    std::vector<int> prices = mLine->PriceList;
    // Has to come before the free first price is set, or that 0 would be erased as well. With the
    // unlock, {50, 80, 0} becomes {50, 80} and then {0, 80}.
    std::erase(prices, 0);
    if (IsUnlocked(FirstIsFree) && !prices.empty()) prices.front() = 0;
    BaseUI::ShowPage<ForgeUICtrl>({.CostMoney = true, .mCostList = std::move(prices)});
    return Done;
}

int EventTipsForgingHandler::BodyForge() {
    // Paying comes before the draw. A refusal leaves the option open for another try.
    if (!Pay(Body)) return Refused;
    const auto drawn = Table<RandomDivinationTable>().SelectLine(ParamOf(*mLine, Body).first);
    if (drawn.empty()) return Done;

    const int attribute = drawn.back()->Param1;
    const int amount = drawn.back()->Param2;
    // Applied at once, unlike the recycler's gold; the page only reports it, so its closing must
    // not add it again.
    GamePlayer::Instance().AddProperty(attribute, amount);
    // An amount of zero or less leaves the text empty, and the page shows just the title.
    const std::string info = amount > 0 ? fmt::format("{} +{}", OutcomeText::AttributeName(attribute), amount) : "";
    BaseUI::ShowPage<AwardPropertyPage>({.Properties = {{Localize(drawn.back()->ResultTitle), info}}});
    return Done;
}

int EventTipsForgingHandler::MysteryForge() { return Pay(Mystery) ? Divine(ParamOf(*mLine, Mystery).first) : Refused; }

bool EventTipsForgingHandler::Pay(int funcID) const {
    // The price is the second number of the parameter: "310|75" costs 75, and without a bar the
    // price is 0. A failed check returns before any gold is taken.
    const int price = ParamOf(*mLine, funcID).second.value_or(0);
    if (!CheckGold(price)) return false;
    GamePlayer::Instance().AddGold(-price);
    return true;
}

}  // namespace dusk
