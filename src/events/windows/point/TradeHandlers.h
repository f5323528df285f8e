/*
 * Handlers for events at a merchant, a card recycler and a forge. Each overrides FillUI, keeps a
 * pointer to its own row of an event table, and numbers its extra options in Option. The row
 * pointer starts out null and BonusCards dereferences it, so it has to be set before that option
 * runs.
 */
#pragma once

#include "events/windows/point/EventTipsHandler.h"
#include "events/windows/services/ShopUICtrl.h"
#include "tables/ServiceEventTables.h"

namespace dusk {

class EventTipsMerchantHandler : public EventTipsHandler {
public:
    explicit EventTipsMerchantHandler(EventSelectTipUICtrl& ctrl);
    bool FillUI() override;

private:
    // PrivateStock goes to ParamOf as a function id, so its number must be the one the table uses.
    enum Option : int { PrivateStock = 11, Bet = 12, FinerGoods = 22, Discount = 23, DeepDiscount = 24 };

    int OpenMerchant();
    // The option's first parameter is the gather id; the empty config keeps the shop's defaults.
    int BonusCards() { return OpenShop(ParamOf(*mLine, PrivateStock).first, {}); }
    int BetCards();
    int OpenShop(int gatherid, ShopUICtrl::ShopEventConfig config) const;

    const ShopEventTable::Line* mLine = nullptr;
};

/// Someone who takes cards off the player's hands.
class EventTipsRecycleHandler : public EventTipsHandler {
public:
    explicit EventTipsRecycleHandler(EventSelectTipUICtrl& ctrl);
    bool FillUI() override;

private:
    enum Option : int { Copy = 11, Threaten = 12, FirstIsFree = 21 };

    int Recyle();
    int Dumplicate();
    int Deterrence();

    const BuyBackEventTable::Line* mLine = nullptr;
};

class EventTipsForgingHandler : public EventTipsHandler {
public:
    explicit EventTipsForgingHandler(EventSelectTipUICtrl& ctrl);
    bool FillUI() override;

private:
    enum Option : int { Body = 11, Mystery = 12, FirstIsFree = 21 };

    int Forge();
    int BodyForge();
    int MysteryForge();
    /// Takes the price in the option's parameter, or says that it is too high.
    bool Pay(int funcID) const;

    const ForgeEventTable::Line* mLine = nullptr;
};

}  // namespace dusk
