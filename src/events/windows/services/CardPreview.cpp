/*
 * Fills a panel with one card's texts, or with an upgrade compared to the card it comes from.
 * ShowUpgrade first runs Show on the upgrade and then overwrites the description, and the cost if
 * it differs, so that call has to stay first.
 */
#include "events/windows/services/CardPreview.h"

#include <regex>

#include "battle/rules/CardUtil.h"
#include "engine/text/Text.h"
#include "framework/core/Localize.h"
#include "framework/core/Util.h"
#include "framework/widgets/Pictures.h"

namespace dusk {
namespace {

std::string CostText(const CardInfoTable::Line& card) {
    return CardUtil::GetSPString(CardUtil::GetCostSP(HandCardData::Make(card.ID), false));
}

// Strips the colour tags, so that the comparison in ShowUpgrade sees words and not markup. Only
// hexadecimal colours match; a tag with a named colour would stay in the text.
std::string PlainDescription(const CardInfoTable::Line& card) {
    static const std::regex kColorTag("<color=#[0-9A-Fa-f]*>|</color>");
    return std::regex_replace(Localize(card.desc3), kColorTag, "");
}

}  // namespace

void CardPreview::Bind(Binder& bind) {
    bind(mNameText, "NameText");
    bind(mLevelText, "LevelText");
    bind(mDesc, "DesText");
    bind(mDesc2, "DesText2");
    bind(mCardTypeImg, "CircleTipImg");
    bind(mLineImg, "ObjLine");
}

void CardPreview::Show(const CardInfoTable::Line& card) {
    mNameText->SetText(Localize(card.name));
    mLevelText->SetText(CostText(card));
    mDesc->SetText(Localize(card.desc3));
    if (card.cardType != 0) UtilExtension::SetSprite(mCardTypeImg, fmt::format("card_tag_{}", card.cardType));

    const std::string second = Localize(card.desc2);
    mDesc2->SetText(second);
    if (second.empty()) HideSecondDescription();
    SetActive(true);
}

void CardPreview::ShowUpgrade(const CardInfoTable::Line& card, const CardInfoTable::Line& upgrade) {
    Show(upgrade);
    mDesc->SetText(Util::MinEdit(PlainDescription(card), PlainDescription(upgrade)));
    const std::string cost = CostText(upgrade);
    // Compares the finished texts, so the cost is coloured only if the player would see a
    // different one.
    if (cost != CostText(card)) mLevelText->SetText(fmt::format("<color=#EF3C00>{}</color>", cost));
}

void CardPreview::HideSecondDescription() {
    mLineImg->SetActive(false);
    mDesc2->SetActive(false);
}

}  // namespace dusk
