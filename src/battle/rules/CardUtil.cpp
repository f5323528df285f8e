/*
 * Answers questions about cards for the rules and the display: cost, attack, block, whether a card
 * may be played, type matching, damage, upgrades and coloured text. Numbers that depend on a
 * card's actions come through `Ask`, which builds an action just to question it and does not
 * register it. The play check reads the card's table line and the player's hand, and damage comes
 * from plain integer arithmetic on the fighters' coefficients.
 */
#include "battle/rules/CardUtil.h"

#include "battle/rules/PlayerData.h"
#include "battle/rules/actions/Action.h"
#include "framework/core/Localize.h"
#include "tables/TableData.h"

namespace dusk {

namespace {

using Status = CardStatus::StatusType;

/// The values of a card line's `condition`.
enum Condition { None = 0, AlsoNone = 1, Alone = 2, AtIndex = 3, First = 4, Never = 101 };

/// Puts a question to the card's first action of that function type that can answer it, as `answers` tells.
template <class Answerer, class Answer, class Question>
Answer Ask(const CardPtr& card, int functionType, const Answerer* (IActionTraverse::*answers)() const, Answer otherwise,
           Question question) {
    // Apart from a cost, the answers need both fighters. A card that lacks one gets the fallback.
    if (functionType != FunctionType::Cost && !(card->Owner && card->Target)) return otherwise;
    Answer answer = otherwise;
    card->AnyFunctionOfType(functionType, [&](const ApplyData& row) {
        const ActionPtr action = GetAction(row.id(), card);
        const Answerer* answerer = action ? (*action.*answers)() : nullptr;
        // False passes on to the next row, so an action that cannot answer does not hide a later
        // one that can.
        if (!answerer) return false;
        // Must come before the question, since it gives the action the fighters and the row's
        // parameters.
        action->Init(card->Owner.Get(), card->Target.Get(), ParamsOf(row));
        answer = question(*answerer);
        return true;
    });
    return answer;
}

std::string Tinted(int number, Color color) {
    // Clamping keeps each channel at two hex digits: 0.5 gives 127.5, which rounds to 128 and
    // prints as 80.
    const auto byte = [](float channel) { return static_cast<int>(std::lround(Clamp01(channel) * 255)); };
    return fmt::format("<color=#{:02X}{:02X}{:02X}>{}</color>", byte(color.r), byte(color.g), byte(color.b), number);
}

}  // namespace

int CardUtil::GetCostSP(const CardPtr& card, bool calculate) {
    return Ask(card, FunctionType::Cost, &IActionTraverse::CostParam, NoCost,
               [=](const ICostParam& cost) { return cost.CostSP(calculate); });
}

std::pair<int, int> CardUtil::GetAttackTipsInfo(const CardPtr& card) {
    // The pair holds the number of hits first and the harm second; a card without an attack gives
    // two zeros.
    return Ask(card, FunctionType::OnPlay, &IActionTraverse::AttackParam, std::pair(0, 0),
               [](const IAttackParam& attack) { return std::pair(attack.CalTimes(), attack.CalHarm()); });
}

int CardUtil::GetBlockVal(const CardPtr& card) {
    return Ask(card, FunctionType::OnPlay, &IActionTraverse::BlockParam, 0,
               [](const IBlockParam& block) { return block.BlockVal(); });
}

int CardUtil::GetAddNumber(const CardPtr& card) {
    return Ask(card, FunctionType::OnPlay, &IActionTraverse::BufferParam, 0,
               [](const IBufferParam& buffer) { return buffer.AddNumber(); });
}

std::string CardUtil::GetSPString(int spValue) { return spValue < 0 ? "X" : std::to_string(spValue); }

// The order of the checks decides which reason the player sees. A missing table line and an
// unplayable card come first, then the cards in hand that demand to go first, and last the card's
// own condition.
CardStatus CardUtil::CardCanUse(const CardPtr& card, const PlayerData& player) {
    const auto* line = card->Info();
    if (!line) return CardStatus::Refusal(Status::CardSetUpError, "USE_CARD_NULL");
    if (line->condition == Never) return CardStatus::Refusal(Status::CannotPlayOut, "USE_CARD_CONDITION_CANNOTPLAY");

    const std::vector<CardPtr>& hand = player.cardInHand().Datas();
    const CardInfoTable& cards = Table<CardInfoTable>();  // each card's `Info`, with one look for the whole hand
    for (const CardPtr& held : hand) {
        const auto* heldLine = cards.Find(held->ID);
        if (!heldLine || heldLine->condition != First) continue;
        // When several such cards are held, they do not block one another and may be played in
        // either order.
        if (line->condition == First) return {};
        return {Status::MustPlayAfter, [name = std::string_view(heldLine->name)] {
                    return Localize("USE_CARD_CONDITION_FIRST", Localize(name));
                }};
    }
    if (line->condition == None || line->condition == AlsoNone) return {};
    // Only a parameter of 2 is known here; another value falls through to the refusal at the end.
    // The card must still be in the hand when this is asked, or the comparison with `hand[0]`
    // fails.
    if (line->condition == Alone && line->condition_param == 2) {
        if (hand.size() == 1 && hand[0] == card) return {};
        return CardStatus::Refusal(Status::MustPlayWithoutOther, "USE_CARD_CONDITION_WITHOUT_OTHERS");
    }
    if (line->condition == AtIndex) {
        // `RoundCardIndex` plus one is the place that this play would take, so a parameter of 3
        // needs an index of 2.
        if (player.RuntimeProperty.RoundCardIndex + 1 == line->condition_param) return {};
        return CardStatus::Refusal(Status::MustPlayAt, "USE_CARD_CONDITION_AT_INDEX", line->condition_param);
    }
    return CardStatus::Refusal(Status::CannotPlay, "USE_CARD_CONDITION_OUT_OF_RANG");
}

// Type 1 becomes 1 and type 3 becomes 4. The mask keeps the shift within 0 to 31, so type 0 lands
// on the top bit, which the selectors 0 and 5 do not contain.
int CardUtil::ConvertCardTypeToBinaray(int type) { return static_cast<int>(1u << ((type - 1) & 31)); }

int CardUtil::ConvertCardSelectTypeToBinaray(int type) {
    // Selector 0 matches types 1 to 8, and selector 5 the same without type 1. Selector 5
    // therefore does not mean type 5 alone.
    return type == 0 ? 255 : type == 5 ? 254 : ConvertCardTypeToBinaray(type);
}

bool CardUtil::IsTypeSelected(int cardType, int selector) {
    return (ConvertCardTypeToBinaray(cardType) & ConvertCardSelectTypeToBinaray(selector)) != 0;
}

int CardUtil::CalAttackWithParams(const PlayerData& source, const PlayerData& target, int val) {
    const int harm =
        MulAttackParam(val, source.coef_attack(), target.coef_hit(), target.inVulner(), source.coef_vulner());
    // The cap applies after the coefficients, and a value of 0 or less means no cap.
    const int cap = target.hit_max();
    return cap > 0 ? std::min(harm, cap) : harm;
}

int CardUtil::MulAttackParam(int val, int sourceCoefAttack, int targetCoefHit, bool targetInVulner,
                             int sourceCoefVulner) {
    constexpr std::int64_t kWhole = 10000;
    // Coefficients are additions in ten-thousandths, and each of the two steps rounds down. A
    // value of 5 with an attack coefficient of 5000 gives 7, and a further 5000 on the target's
    // side gives 10, where a single multiplication would give 11. The 64-bit type leaves room for
    // the products.
    const std::int64_t dealt = std::max(val, 0) * (kWhole + sourceCoefAttack) / kWhole;
    // The vulnerability bonus is the attacker's, but counts only while the target is vulnerable.
    // It is added to the hit coefficient, not multiplied with it.
    const std::int64_t taken = dealt * (kWhole + targetCoefHit + (targetInVulner ? sourceCoefVulner : 0)) / kWhole;
    return static_cast<int>(std::clamp<std::int64_t>(taken, 0, std::numeric_limits<int>::max()));
}

int CardUtil::GetCardUpgradeID(int cardID) {
    const auto* line = Table<CardInfoTable>().GetLineByID(cardID);
    // An unknown card or one without an upgrade keeps its ID, so `GetCardUpgrades` returns a list
    // of the same length and order.
    return line && line->upgradeId != 0 ? line->upgradeId : cardID;
}

std::vector<int> CardUtil::GetCardUpgrades(std::vector<int> cardIDs) {
    for (int& id : cardIDs) id = GetCardUpgradeID(id);
    return cardIDs;
}

Color CardUtil::GetCardGlowColor(int rarity) {
    constexpr std::string_view kByRarity[] = {"94EDFFFF", "91FF92FF", "FFBF7AFF", "CAA5FFFF", "FFA84BF5"};
    // The range test must come before the lookup; a rarity outside the table gets the fallback
    // colour.
    return HexToColor(rarity >= 0 && rarity < std::ssize(kByRarity) ? kByRarity[rarity] : "7BFF67FF");
}

// Expects the digits without a hash sign, and gives a default `Color` when they do not parse.
Color CardUtil::HexToColor(std::string_view hex) { return Color::Parse("#" + std::string(hex)).value_or(Color()); }

std::string CardUtil::DynamicTextColor(int show, int def, Color high, Color low, bool fillColor) {
    if (show != def) return Tinted(show, show > def ? high : low);
    // An unchanged value without a fill goes through `GetSPString`, so a negative one shows as X.
    return fillColor ? Tinted(show, Color::Rgb(0xFFEB04)) : GetSPString(show);
}

std::string CardUtil::RemoveRichTag(std::string raw) {
    for (std::size_t at = raw.find('<'); at != std::string::npos; at = raw.find('<', at)) {
        const std::size_t end = raw.find('>', at);
        if (end == std::string::npos) break;
        const std::string_view tag = std::string_view(raw).substr(at, end + 1 - at);
        // Only closing colour tags and opening ones that carry a value are removed; other tags
        // stay in the text.
        if (tag == "</color>" || (tag.starts_with("<color") && tag != "<color>")) {
            // `at` stays where it is, because the text after the tag has moved up to it and may
            // begin with another tag.
            raw.erase(at, tag.size());
        } else {
            // Steps past the bracket of a tag that is kept; without this the search would find it
            // again forever.
            ++at;
        }
    }
    return raw;
}

}  // namespace dusk
