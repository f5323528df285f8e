/*
 * Plays the event windows: choosing an option, shopping, and the services that work on the deck.
 * The greedy bot ranks options and scores cards, while the random one leaves much to chance. The
 * deck services share UseDeckService, which does one step a call, such as turning the carousel or
 * pressing the button, and works out the next from the screen when it is called again.
 */
#include "events/windows/point/EventSelectTipUICtrl.h"
#include "events/windows/services/ForgeUICtrl.h"
#include "events/windows/services/RecycleUICtrl.h"
#include "events/windows/services/ShopUICtrl.h"
#include "player/state/GamePlayer.h"
#include "playtest/Events.h"
#include "playtest/policy/BattlePolicy.h"
#include "playtest/runs/Bot.h"
#include "tables/CardTables.h"

namespace dusk {
namespace {

int Gold() { return GamePlayer::Instance().Gold.Value(); }

bool IsHurt() {
    const GamePlayer& player = GamePlayer::Instance();
    // Below 70% of full HP, compared without division: 55 of 80 gives 5500 < 5600, while 56 of 80
    // is not hurt.
    return player.HP.Value() * 100 < player.MaxHP.Value() * 70;
}

bool GoBack(Bot& bot) { return bot.TryTap("PlayerInfoUI/BtnBack"); }

/// The function ids to try, best first. Leaving comes last.
std::vector<int> Preferences(EventEnum kind) {
    switch (kind) {
        case EventEnum::Monster: return {11, 2};
        case EventEnum::Camping:
            // Option 4 is tried only by a hero who is not hurt and has a card to upgrade;
            // otherwise 2 takes its place.
            if (IsHurt() || GamePlayer::Instance().GetCardPile(CardPileFilter::UpgradableNotTarot).empty()) {
                return {11, 13, 2, 3};
            }
            return {11, 13, 4, 3};
        case EventEnum::Spring: return Gold() > 0 ? std::vector{11, 2, 3} : std::vector{11, 3};
        case EventEnum::Recycle: return {12, 2, 3};
        case EventEnum::Forging: return {2, 3};
        default: return {11, 2, 3};
    }
}

int Rarity(int cardID) { return TableDataExtension::GetCardInfo(cardID)->rarity; }

/// Turns the carousel towards the card that scores best and presses the button on it. Leaves when none scores above 0,
/// or the price is too high.
template <class Window>
bool UseDeckService(Bot& bot, const std::string& button, int (*score)(int cardID)) {
    const Window* window = BaseUI::GetWindow<Window>();
    // Returning false lets RecycleUI go on to its next button.
    if (!window || !CanTap(button)) return false;
    const Ref<Node> carousel = window->Item("BannerView");
    const Ref<BannerRect> banner = carousel->GetComponent<BannerRect>();
    const auto focused = banner->focusedItem().As<DeckServiceWindow::CardItem>();
    if (!focused || window->Price() > Gold()) return GoBack(bot);
    if (!bot.IsGreedy()) {
        if (bot.Chance(30)) return bot.TryDrag(carousel, {bot.Pick(1200) - 600, 0});
        return (bot.Chance(30) && GoBack(bot)) || bot.TryTap(button);
    }

    int best = 0;
    for (int entry = 0; entry < window->length(); ++entry) best = std::max(best, score(window->CardAt(entry)));
    // If the back button can't be tapped, the service is used all the same, so that the bot
    // doesn't get stuck here.
    if (best == 0) return GoBack(bot) || bot.TryTap(button);
    // Claims the move while the carousel still turns; false would let the windows below or the
    // scene act meanwhile.
    if (std::abs(banner->Velocity()) > 0.05f) return true;
    if (score(focused->CardID()) == best) return bot.TryTap(button);

    int nearest = std::numeric_limits<int>::max();
    for (int entry = 0; entry < window->length(); ++entry) {
        const int steps = entry - focused->Index();
        // Among equal scores the fewest steps win, and at equal distance the earlier entry: from
        // 5, entry 3 beats entry 7.
        if (score(window->CardAt(entry)) == best && std::abs(steps) < std::abs(nearest)) nearest = steps;
    }
    const std::optional<Vec2> grip = FindTapPoint(carousel);
    // Asks for at most two entries at a time. A card five away is first approached by 2, and later
    // calls count again from the new focus.
    if (grip) TurnCarousel(bot, std::clamp(nearest, -2, 2), *grip);
    return grip.has_value();
}

}  // namespace

DUSK_BOT_MOVE(EventSelectTipUI) {
    const auto* window = BaseUI::GetWindow<EventSelectTipUICtrl>();
    if (!window || !window->GetNode()) return false;
    if (!bot.IsGreedy()) return bot.TryTapAny(window->Item("Grid")->Children());
    return std::ranges::any_of(Preferences(window->EventType()),
                               [&](int id) { return bot.TryTap(fmt::format("EventSelectTipUI/Option{}", id)); });
}

DUSK_BOT_MOVE(ShopUI) {
    const auto* shop = BaseUI::GetWindow<ShopUICtrl>();
    if (!shop) return false;
    if (!bot.IsGreedy()) {
        if (bot.Chance(15) && bot.TryTap("ShopUI/BtnRefresh")) return true;
        return (bot.Chance(70) && bot.TryTapAny("ShopUI/BuyBtn")) || GoBack(bot);
    }
    Ref<ShopItem> dearest;
    for (const Ref<ShopItem>& item : shop->GetComponentsInChildren<ShopItem>()) {
        const ShopItem::ShopItemConfig& goods = item->Config();
        const bool isWanted = goods.artifactOrCard == ShopItem::kArtifact || CardWorth(goods.ID) >= 20;
        if (!item->IsActive() || goods.Sold || goods.newCost() > Gold() || !isWanted) continue;
        // One item is bought a call, the dearest first, so that cheap goods don't eat up the gold
        // for it. Once nothing qualifies, the bot goes back.
        if (!dearest || goods.CostVal > dearest->Config().CostVal) dearest = item;
    }
    return dearest ? bot.TryTap(dearest->Item("BuyBtn")) : GoBack(bot);
}

DUSK_BOT_MOVE(ForgeUI) {
    return UseDeckService<ForgeUICtrl>(bot, "ForgeUI/ForgeBtn", [](int cardID) {
        // The added 1 lifts an upgradable card of rarity 0 above the score of 0, which means that
        // there is nothing to do.
        return TableDataExtension::GetCardInfo(cardID)->upgradeId > 0 ? 1 + Rarity(cardID) : 0;
    });
}

DUSK_BOT_MOVE(RecycleUI) {
    const auto worthless = [](int cardID) {
        constexpr int kCurse = 4;
        if (TableDataExtension::GetCardInfo(cardID)->cardType == kCurse) return 2;
        // Curses score higher and go first; cards of rarity 0 follow only while the pile holds
        // more than 10.
        return Rarity(cardID) == 0 && GamePlayer::Instance().mListCardPile().size() > 10 ? 1 : 0;
    };
    return UseDeckService<RecycleUICtrl>(bot, "RecycleUI/RecycleBtn", worthless) ||
           UseDeckService<RecycleUICtrl>(bot, "RecycleUI/ChangeBtn",
                                         [](int cardID) { return int{Rarity(cardID) == 0}; }) ||
           UseDeckService<RecycleUICtrl>(bot, "RecycleUI/CopyBtn", Rarity);
}

DUSK_BOT_MOVE(BabelSelectEventUI) {
    const bool accepts = (!bot.IsGreedy() || !IsHurt()) && bot.Chance(70);
    return bot.TryTap(accepts ? "BabelSelectEventUI/item" : "BabelSelectEventUI/BtnExit");
}

DUSK_BOT_MOVE(CommonDialogueUI) { return bot.TryTap("CommonDialogueUI/BtnBg"); }

DUSK_BOT_MOVE(Level3OptionsUI) {
    const std::vector<Ref<Node>> buttons = FindNodes("Level3OptionsUI/BtnItem");
    // The empty list must be caught here, since back() and front() need an element; TryTapAny just
    // returns false for it.
    if (!bot.IsGreedy() || buttons.empty()) return bot.TryTapAny(buttons);
    return bot.TryTap(IsHurt() ? buttons.back() : buttons.front());
}

}  // namespace dusk
