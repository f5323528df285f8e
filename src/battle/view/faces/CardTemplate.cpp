#include "battle/view/faces/CardTemplate.h"

#include <charconv>
#include "battle/rules/CardUtil.h"
#include "engine/core/Log.h"
#include "engine/text/Text.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RawImage.h"
#include "framework/assets/ResMgr.h"
#include "framework/core/Localize.h"
#include "framework/widgets/Pictures.h"
#include "player/state/GamePlayer.h"
#include "player/state/TarotManager.h"
#include "tables/LineSearch.h"
#include "tables/TableData.h"
#include "tables/TarotTables.h"

namespace dusk {

DUSK_COMPONENT(CardTemplate);

namespace {

constexpr int kTipsDefend = 2;
constexpr int kTipsTarot = 4;
constexpr float kFadeSeconds = 0.5f;
constexpr Color kRed{1, 0, 0}, kGreen{0, 1, 0};
/// The breadth of the name up the left edge in the fan, and its turn; its length is its template's. Upright, a line
/// holds one character, so that an upgrade's "+" takes a line of its own rather than reaching past the ribbon's side.
constexpr float kSpineBreadth = 50, kUprightBreadth = 36;
constexpr float kSpineDegrees = 90;
/// The rules in the fan: the top of their box, where the picture starts, and how far long rules may climb over the
/// picture, clear of the type's seal. The panel reaches this far above its text.
constexpr float kHandRulesTop = -18, kHandRulesHighest = 140, kHandPanelRim = 6;
/// The rules in the fan end this far short of the next card.
constexpr float kHandRulesGap = 4;
/// Why a tarot's level may be small in the fan.
constexpr const char* kFanLevelCaption = "a tarot's numeral on its medallion, at the hand's scale; lifted it is larger";
/// Why a dragged card's texts may be small.
constexpr const char* kDraggedCaption = "the dragged card, at half size under the finger; it is read when lifted";
/// By card level.
constexpr std::array kNameColors{Color{}, Color::Rgb(0x1A0000), Color::Rgb(0x8CC838)};

std::string LiveNumber(int value, int printed) {
    return CardUtil::DynamicTextColor(value, printed, kRed, kGreen, true);
}

}  // namespace

Ref<CardTemplate> CardTemplate::Create(const Ref<Node>& parent) {
    return ResMgr::Instance().InstantiateUI("CardTemplate", parent)->GetOrAddComponent<CardTemplate>();
}

void CardTemplate::Bind(Binder& bind) {
    bind(mFront, "Front");
    bind(mCardContent, "CardContent");
    bind(mObjUpgraded, "ObjUpgraded");
    bind(mImgCardPicture, "CardPicture");
    bind(mImgCardBg, "CardBg");
    bind(mImgCardPanel, "CardPanel");
    bind(mImgCardRibbon, "CardRibbon");
    bind(mImgCost, "Cost");
    bind(mImgCardType, "ImgCardType");
    bind(mImgRarity, "ImgRarity");
    bind(mImgCardBack, "ImgCardBack");
    bind(mGlowImg, "glow");
    bind(mTxtCardName, "TxtCardName");
    bind(mTxtCardType, "TxtCardType");
    bind(mTxtEnergy, "TxtEnergy");
    bind(mTxtCardDesc, "TxtCardDesc");
    bind(mTarotContent, "TarotContent");
    bind(mObjTarotUnlock, "ObjTarotUnlock");
    bind(mImgTarotPic, "TarotPicture");
    bind(mTarotRibbon, "TarotRibbon");
    bind(mTarotGlow, "TarotGlow");
    bind(mTxtTarotLv, "TxtTarotLv");
    bind(mTxtTarotName, "TxtTarotName");
    bind(mTxtTarotDesc, "TxtTarotDesc");
    bind(mTxtTarotUnlock, "TxtTarotUnlock");
    bind(mNotUnlock, "not_Unlock");
    bind(mTips, "FaceTips");
    bind(mCardFan.ribbon, "SpineRibbon");
    bind(mCardFan.panel, "HandPanel");
    bind(mCardFan.name, "TxtSpineName");
    bind(mCardFan.rules, "TxtHandDesc");
    bind(mTarotFan.ribbon, "TarotSpineRibbon");
    bind(mTarotFan.panel, "TarotHandPanel");
    bind(mTarotFan.name, "TxtTarotSpineName");
    bind(mTarotFan.rules, "TxtTarotHandDesc");
    for (FanParts* fan : {&mCardFan, &mTarotFan}) {
        const Ref<Node> rules = fan->rules->GetNode();
        fan->span = {rules->LocalPosition().x - rules->Size().x / 2, rules->LocalPosition().x + rules->Size().x / 2};
    }
}

void CardTemplate::SetCardData(CardPtr card) {
    mCardData = std::move(card);
    if (mCardData) SetDirty();
}

void CardTemplate::SetGlow(bool glowing) {
    if (std::exchange(mGlowing, glowing) != glowing) SetDirty();
}

void CardTemplate::SetCardBackActive(bool active, Delegate<> callBack) {
    const auto front = mFront->GetComponent<CanvasGroup>();
    KillTweens(front);
    KillTweens(mImgCardBack);
    if (active) {
        mImgCardBack->SetAlpha(1);
        mImgCardBack->SetActive(true);
        front->alpha = 0;
    } else {
        mImgCardBack->FadeTo(0, kFadeSeconds);
        front->FadeTo(1, kFadeSeconds).OnComplete(callBack);
    }
}

void CardTemplate::ShowBuffDesc() {
    const Line* line = Table<CardInfoTable>().Find(CardID());
    mTips->Show(line ? line->desc2 : "");
}

void CardTemplate::SetLook(CardLook look) {
    const auto show = [](bool shown, std::initializer_list<Ref<Node>> parts) {
        for (const Ref<Node>& part : parts) part->SetActive(shown);
    };
    mLook = look;
    const bool fan = look == CardLook::Fan;
    ShowLaurels();
    show(!fan, {mImgCardPanel->GetNode(), mTxtCardDesc->GetNode(), mImgCardRibbon->GetNode(), mTxtCardName->GetNode(),
                mTarotRibbon, mTxtTarotName->GetNode(), mTxtTarotDesc->GetNode()});
    show(fan, {mCardFan.panel->GetNode(), mCardFan.rules->GetNode(), mCardFan.ribbon->GetNode(),
               mCardFan.name->GetNode(), mTarotFan.ribbon->GetNode(), mTarotFan.name->GetNode()});
    ShowTarotRules();
    // The texts of the whole look have no caption of their own: only a card under the finger may print small.
    const std::string caption = look == CardLook::Dragged ? kDraggedCaption : "";
    for (Text* text : {mTxtCardName.Get(), mTxtEnergy.Get(), mTxtCardDesc.Get(), mTxtCardType.Get(),
                       mTxtTarotName.Get(), mTxtTarotDesc.Get()})
        text->caption = caption;
    mTxtTarotLv->caption = fan ? kFanLevelCaption : caption;
}

void CardTemplate::FillView() {
    if (!mCardData) return;
    const Line* line = Table<CardInfoTable>().Find(CardID());
    if (!line) {
        // A stored deck with a card that is gone redraws it often; the first time says it.
        if (FirstMiss<CardTemplate>(CardID())) Log::Error("卡牌更新失败  卡牌ID：{}", CardID());
        return;
    }

    mTarot = line->TipsType == kTipsTarot;
    mCardContent->SetActive(!mTarot);
    mTarotContent->SetActive(mTarot);
    ShowLaurels();
    mTarot ? FillTarot(*line) : FillCard(*line);
    FadeGlow(mTarot ? *mTarotGlow : *mGlowImg, line->rarity);
}

// In the fan the name's ribbon runs up the edge where an upgraded card's laurels grow; its green name says it there.
void CardTemplate::ShowLaurels() {
    const Line* line = Table<CardInfoTable>().Find(CardID());
    mObjUpgraded->SetActive(line && line->CardLevel == 2 && mLook != CardLook::Fan);
}

void CardTemplate::FillCard(const Line& line) {
    const std::string name = UtilExtension::ChangeFontSdf(Localize(line.name), line.CardLevel);
    mTxtCardName->SetText(name);
    mCardFan.name->SetText(name);
    if (line.CardLevel >= 0 && line.CardLevel < std::ssize(kNameColors)) {
        mTxtCardName->color = mCardFan.name->color = kNameColors[line.CardLevel];
    } else {
        Log::Error("[CardTemplate] not used CardLevel({})", line.CardLevel);
    }
    LayOutSpine(*mCardFan.name);
    UtilExtension::SetSprite(mImgCardType, fmt::format("card_tag_{}", line.cardType));
    UtilExtension::SetRawImage(mImgCardPicture, line.imageRes);
    UtilExtension::SetSprite(mImgCardBg, fmt::format("card_bg_{}", line.TipsType));
    UtilExtension::SetSprite(mImgCardPanel, fmt::format("card_panel_{}", line.TipsType));
    const std::string ribbon = fmt::format("card_ribbon_{}", line.TipsType == kTipsDefend ? 0 : line.rarity);
    UtilExtension::SetSprite(mImgCardRibbon, ribbon);
    UtilExtension::SetSprite(mCardFan.ribbon, ribbon);
    UtilExtension::SetSprite(mImgRarity, fmt::format("card_rarity_{}", line.rarity));
    FillCost();
    const std::string rules = Description(line);
    mTxtCardDesc->SetText(rules);
    mCardFan.rules->SetText(rules);
    LayOutHandRules();
    mTxtCardType->SetText(Localize(line.cardTypeText));
}

// Chinese stands upright, a character to a line; other languages run up the edge, as on a book's spine.
void CardTemplate::LayOutSpine(Text& spine) {
    const Ref<Node> node = spine.GetNode();
    const bool upright = UtilExtension::IsChinese();
    node->SetRotation(upright ? 0 : kSpineDegrees);
    const float length = std::max(node->Size().x, node->Size().y);
    node->SetSizeDelta(upright ? Vec2(kUprightBreadth, length) : Vec2(length, kSpineBreadth));
    spine.SetWrap(upright);
}

float CardTemplate::HandRulesFoot() const {
    const Ref<Node> text = Fan().rules->GetNode();
    return text->LocalPosition().y - text->Size().y / 2;
}

void CardTemplate::EndHandRulesAt(float nextCard) {
    mNextCard = nextCard;
    LayOutHandRules();
}

// The rules may not be so narrow that a word is cut, or that their lines climb higher than the picture lets them.
float CardTemplate::NarrowestHandRules(Text& rules, float room) {
    const Ref<Node> text = rules.GetNode();
    const auto holds = [&](float width) {
        text->SetSize({width, room});
        return !rules.SplitsAWord() && !rules.Overflows();
    };
    float narrow = 0, wide = Fan().span.y - Fan().span.x;
    if (!holds(wide)) return wide;
    while (wide - narrow > 1) {
        const float middle = (narrow + wide) / 2;
        (holds(middle) ? wide : narrow) = middle;
    }
    return wide;
}

// The fan prints the rules at the hand's scale beside the name, short of the next card, where long ones need more lines
// than the panel holds: their box and the panel then grow up over the picture. Where the next card leaves less room
// than their longest word, or than they need below the picture's top, it lies over them.
void CardTemplate::LayOutHandRules() {
    const FanParts& fan = Fan();
    const Ref<Node> text = fan.rules->GetNode();
    const float bottom = HandRulesFoot();
    const float left = fan.span.x, widest = fan.span.y;
    float right = std::min(mNextCard - kHandRulesGap, widest);
    if (right < widest) right = std::max(right, left + NarrowestHandRules(*fan.rules, kHandRulesHighest - bottom));
    text->SetSize({right - left, text->Size().y});
    text->SetLocalPosition({(left + right) / 2, text->LocalPosition().y});
    const float top = std::clamp(bottom + fan.rules->PreferredHeight(), kHandRulesTop, kHandRulesHighest);
    text->SetSize({text->Size().x, top - bottom});
    text->SetLocalPosition({text->LocalPosition().x, (top + bottom) / 2});

    const Ref<Node> panel = fan.panel->GetNode();
    const float panelBottom = panel->LocalPosition().y - panel->Size().y / 2;
    const float panelTop = top + kHandPanelRim;
    panel->SetSize({panel->Size().x, panelTop - panelBottom});
    panel->SetLocalPosition({panel->LocalPosition().x, (panelTop + panelBottom) / 2});
}

// In the fan a tarot prints its name up the left edge and its rules beside it, as a card does, above the foot of its
// frame, which the screen's bottom cuts. A tarot that is not held has no rules to print.
void CardTemplate::ShowTarotRules() {
    const bool shown = mLook == CardLook::Fan && !mTarotFan.rules->GetText().empty();
    mTarotFan.panel->SetActive(shown);
    mTarotFan.rules->SetActive(shown);
}

void CardTemplate::FillTarot(const Line& line) {
    UtilExtension::SetRawImage(mImgTarotPic, line.imageRes);
    const auto* tarot = Table<TarotGrowthTable>().GetLineByCardID(line.ID, TarotRole::RoleA);
    if (!tarot) Log::Error("[CardTemplate] card {} has no tarot line", line.ID);
    mTxtTarotLv->SetText(tarot ? tarot->RomanID : "");
    const std::string name = Localize(line.name);
    const Color color = Color::Rgb(line.CardLevel == 1 ? 0x1A0000 : 0x39A535);
    for (Text* text : {mTxtTarotName.Get(), mTarotFan.name.Get()}) {
        text->SetText(name);
        text->color = color;
        text->SetOutlineEnabled(line.CardLevel != 1);
    }
    LayOutSpine(*mTarotFan.name);

    const bool owned = GamePlayer::Instance().tarotManager().IsContainTarot(line.ID);
    mTxtTarotUnlock->SetText(Localize("Not_Obtainable"));
    mNotUnlock->SetText(Localize("Not_Unlock"));
    mObjTarotUnlock->SetActive(!owned);
    mTxtTarotUnlock->SetActive(!owned);
    const std::string rules = owned ? Description(line) : "";
    mTxtTarotDesc->SetText(rules);
    mTarotFan.rules->SetText(rules);
    ShowTarotRules();
    LayOutHandRules();
}

void CardTemplate::FillCost() {
    if (!FormatArgs) return mTxtEnergy->SetText(CardUtil::GetSPString(CardUtil::GetCostSP(mCardData, true)));

    const int cost = FormatArgs->CostSp();
    // Only a printed number that changes pulses: not "X", nor the template's first text.
    const std::string shown = CardUtil::RemoveRichTag(mTxtEnergy->GetText());
    int printed = 0;
    const auto [end, error] = std::from_chars(shown.data(), shown.data() + shown.size(), printed);
    if (!shown.empty() && error == std::errc() && end == shown.data() + shown.size() && printed != cost) {
        const Ref<Node> node = mTxtEnergy->GetNode();
        Sequence(node).Append(node->ScaleTo(2, 0.5f)).Append(node->ScaleTo(1, 0.2f));
    }
    mTxtEnergy->SetText(CardUtil::DynamicTextColor(cost, CardUtil::GetCostSP(mCardData, false), kRed, kGreen, false));
}

std::string CardTemplate::Description(const Line& line) const {
    if (!FormatArgs) return Localize(line.desc3);
    return Localize(line.desc1, LiveNumber(FormatArgs->AttackHarm(), line.default1),
                    LiveNumber(FormatArgs->AttackNumber(), line.default2),
                    LiveNumber(FormatArgs->BlockVal(), line.default3),
                    LiveNumber(FormatArgs->AddNumber(), line.default4));
}

void CardTemplate::FadeGlow(Image& glow, int rarity) const {
    KillTweens(&glow);
    mGlowing ? glow.ColorTo(CardUtil::GetCardGlowColor(rarity), kFadeSeconds) : glow.FadeTo(0, kFadeSeconds);
}

}  // namespace dusk
