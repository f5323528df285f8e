/*
 * Checks cards, the functions they call and the pools they are dealt from. A card has up to ten
 * slots, each pairing a time with a function, and CheckCardRules looks into those functions to see
 * whether the card has a cost. CheckFunction tests the function rows themselves, CheckFace what
 * the card shows, and CheckPools the chain from library to pool to card.
 */
#include "battle/rules/actions/Action.h"
#include "contentcheck/References.h"
#include "contentcheck/Rules.h"

namespace dusk::check {
namespace {

constexpr int kCostTime = 1;
constexpr int kEndOfTurnTime = 3;
constexpr int kUnplayable = 101;
constexpr int kNeverUpgraded = 4;

bool IsCost(const Action& action) { return action.id >= 2001 && action.id <= 2003; }

/// Any registered action but the rules' own steps.
bool IsRowAction(int id) {
    using Id = CardActionEnum;
    // The list is fetched once and kept for later calls. It must be sorted, as the binary search
    // below depends on it.
    static const std::vector<int> registered = ActionIDs();
    // Ids from BeHit upward count as steps, except WaitSeconds and the range from Revive to Clone,
    // which rows may name.
    const bool isStep = id >= Id::BeHit && id != Id::WaitSeconds && (id < Id::Revive || id > Id::Clone);
    return !isStep && std::ranges::binary_search(registered, id);
}

void CheckFunction(const Row& function) {
    for (const Action& action : ActionsOf(function)) {
        function.Expect(IsRowAction(action.id), action.idColumn, "there is no action {} for a row to name", action.id);
        const std::string first = action.Param(1);
        switch (action.id) {
            // 3006 names two buffers, so after checking its third parameter it falls through to
            // have the first checked like the others.
            case 3006: function.Need(action.Param(3), kBuffer); [[fallthrough]];
            case 3001:
            case 3002:
            case 3003:
            case 3004:
            case 3005:
            case 3901:
            case 3902:
            case 3905: function.Need(first, kBuffer); break;
            case 5001:
            case 5002: function.Need(first, kCard); break;
            case 5003:
            // The first parameter says where to deal from and the second how many cards, so the
            // source is checked against the number this row asks for.
            case 5004: NeedCardDeal(function, first, function[first], function[action.Param(2)]); break;
            default: break;
        }
    }
}

void CheckCardRules(const Row& card) {
    // A card with either id could not be told from the turn markers.
    card.Expect(card["id"] > 1, "id", "0 and 1 stand for the start and the end of a turn");
    card.Between("cardType1", 1, 4);
    card.OneOf("condition", {0, 1, 2, 3, 4, kUnplayable});
    if (card["condition"] == 2) card.OneOf("condition_param", {2});

    bool hasCost = false;
    // An unplayable card can still take effect at the end of a turn. With condition 101 and a slot
    // at time 3 it becomes resolved and needs `goTrue`; with slots at time 1 only, it does not.
    bool isResolved = card["condition"] != kUnplayable;
    for (int slot = 1; slot <= 10; ++slot) {
        const std::string time = Numbered("time", slot);
        // A time of 0 marks an unused slot, whose function column is not checked.
        if (card[time] == 0) continue;
        card.Between(time, 1, 3);
        isResolved |= card[time] == kEndOfTurnTime;
        const Row* function = card.Need(Numbered("functionID", slot), kFunction);
        // The pointer is tested first because Need yields null when the function is not found. The
        // cost may sit in any slot, as long as that slot's time is 1.
        hasCost |= function && card[time] == kCostTime && std::ranges::any_of(ActionsOf(*function), IsCost);
    }
    card.Expect(hasCost || card["condition"] == kUnplayable, "time1", "a playable card needs a cost row at time 1");
    if (isResolved) card.Between("goTrue", 1, 6);
    // The second target matters only when `goIF` is above 0, so otherwise it may stay unset.
    if (isResolved && card["goIF"] > 0) card.Between("goFalse", 1, 6);

    card.Expect(card["upgradeId"] >= 0 && card["upgradeId"] != card["id"], "upgradeId", "is 0 or another card");
    card.Expect(card["upgradeId"] == 0 || card["cardType1"] != kNeverUpgraded, "upgradeId",
                "a card of type 4 is never upgraded");
    card.May("upgradeId", kCard);
}

void CheckFace(const Row& card) {
    card.Between("TipsType", 1, kTarotCard);
    card.Between("CardLevel", 0, 2);
    card.Between("rarity", 0, 4);
    card.Need("cardType1", Asset::Sprite, "card_tag_{}");
    constexpr int kTarot = 4;  // Its face has a background of its own.
    if (card["TipsType"] != kTarot) card.Need("TipsType", Asset::Sprite, "card_bg_{}");
    card.Need("rarity", Asset::Sprite, "card_ribbon_{}");
    card.Need("imageRes", Asset::Picture);
    card.Need("name", Asset::Key);
    card.Need("cardTypeText", Asset::Key);
    for (const char* text : {"desc1", "desc2", "desc3"}) card.May(text, Asset::Key);
    card.TakesValues("desc1", 4);
    card.TakesValues("desc2", 0);
    card.TakesValues("desc3", 0);
    card.NoTags("desc3", "<color=#[0-9A-Fa-f]+>|</color>");
    // The description in `desc3` is optional until the card has an upgrade.
    if (card["upgradeId"] > 0) card.Need("desc3", Asset::Key);
}

void CheckPools(Content& content) {
    content.NeedIds(kCardPool, {kHero});
    for (const Row* row : content.All(kCardPool.table)) row->Need("CardID", kCard);
    for (const auto& [id, library] : content.Groups(kCardLibrary)) {
        CheckWeights(library, "Property");
        for (const Row* row : library) {
            // CardID in a library row names a pool, while the same column in a pool row names a
            // card.
            row->Need("CardID", kCardPool);
            CheckWeights(content.Where(kCardPool, (*row)["CardID"]), "Choose");
        }
    }
    // A card is changed into another one, so a pool of one is too small.
    content.NeedIds({"OccCardTable", "ID"}, {1});
    for (const Row* row : content.All("OccCardTable")) {
        // Both card levels must be able to deal two different cards, so that a change never has
        // just the old card to offer.
        for (const char* library : {"AllCard_lv1", "AllCard_lv2"}) NeedCardDeal(*row, library, (*row)[library], 2);
    }
}

}  // namespace

void CheckCards(Content& content) {
    Content::Unique(content.All(kCard.table), "id");
    Content::Unique(content.All(kFunction.table), "id");
    for (const Row* function : content.All(kFunction.table)) CheckFunction(*function);
    for (const Row* card : content.All(kCard.table)) {
        CheckCardRules(*card);
        CheckFace(*card);
    }
    CheckPools(content);
}

}  // namespace dusk::check
