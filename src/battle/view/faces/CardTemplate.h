#pragma once

#include "battle/rules/HandCardData.h"
#include "battle/view/faces/FaceTips.h"
#include "tables/CardTables.h"

namespace dusk {

class Image;
class RawImage;
class Text;

/// The live numbers of a card in battle.
class ICardFormatArg {
public:
    virtual ~ICardFormatArg() = default;
    /// The hits of its attack.
    virtual int AttackNumber() const = 0;
    /// The damage of one hit.
    virtual int AttackHarm() const = 0;
    virtual int BlockVal() const = 0;
    /// The buffer stacks that it adds.
    virtual int AddNumber() const = 0;
    virtual int CostSp() const = 0;
};

/// How a face in battle lays itself out. Each look draws a plate only with the text it holds.
enum class CardLook {
    /// Every part, as in a list.
    Whole,
    /// In the fan, where the next card may lie over all but the left edge: the cost, and the name up that edge, stay
    /// clear of it; the rules print beside the name, at the hand's scale. A tarot's too, high enough to stay on the
    /// screen.
    Fan,
    /// Every part, as while it follows the finger at half size; its texts are captions there.
    Dragged,
};

/// The one card face, 300 x 400. It takes no taps: its host does.
class CardTemplate : public ViewBehaviour {
public:
    static Ref<CardTemplate> Create(const Ref<Node>& parent);

    const CardPtr& CardData() const { return mCardData; }
    void SetCardData(CardPtr card);
    /// 0 without a card.
    int CardID() const { return mCardData ? mCardData->ID : 0; }
    /// Shows a fresh card of that id.
    void SetCardID(int cardID) { SetCardData(HandCardData::Make(cardID)); }
    bool IsGlowing() const { return mGlowing; }
    void SetGlow(bool glowing);
    /// Turns the card face down at once, or face up over half a second; only that calls back.
    void SetCardBackActive(bool active, Delegate<> callBack = {});

    // The keyword pop-up.
    void ShowBuffDesc();
    void HideBuffDesc() { mTips->Hide(); }
    void SetBuffDescParentScale(float scale) { mTips->Popup()->SetScale(scale); }
    void SetBuffDescParentRotation(float degrees) { mTips->Popup()->SetRotation(degrees); }
    void SetBuffDescParentPosition(Vec2 position) { mTips->Popup()->SetLocalPosition(position); }
    void SetLook(CardLook look);
    /// The foot of the rules in the fan, in the face's pixels: the next card lies furthest to the left there.
    float HandRulesFoot() const;
    /// Narrows the rules in the fan to end short of where the next card begins, at their foot.
    void EndHandRulesAt(float nextCard);

    /// With a source the face prints live numbers, and without one the card's own texts.
    Ref<ICardFormatArg> FormatArgs;

private:
    using Line = CardInfoTable::Line;

    /// What a look prints in the fan: the name up the left edge on its ribbon, and the rules beside it on their panel.
    struct FanParts {
        Ref<Image> ribbon, panel;
        Ref<Text> name, rules;
        /// The left and right ends of the widest rules, in a small hand.
        Vec2 span{0};
    };

    void Bind(Binder& bind) override;
    void FillView() override;
    void FillCard(const Line& line);
    void FillTarot(const Line& line);
    void FillCost();
    void LayOutSpine(Text& spine);
    void ShowLaurels();
    void ShowTarotRules();
    /// The fan's parts of the look that the card shows.
    const FanParts& Fan() const { return mTarot ? mTarotFan : mCardFan; }
    void LayOutHandRules();
    /// The narrowest the rules in the fan may be, with `room` above their foot.
    float NarrowestHandRules(Text& rules, float room);
    std::string Description(const Line& line) const;
    void FadeGlow(Image& glow, int rarity) const;

    Ref<Node> mFront;
    Ref<Node> mCardContent, mObjUpgraded;
    Ref<RawImage> mImgCardPicture;
    Ref<Image> mImgCardBg, mImgCardPanel, mImgCardRibbon, mImgCost, mImgCardType, mImgRarity, mImgCardBack, mGlowImg;
    Ref<Text> mTxtCardName, mTxtCardType, mTxtEnergy, mTxtCardDesc;
    FanParts mCardFan, mTarotFan;
    Ref<Node> mTarotContent, mObjTarotUnlock, mTarotRibbon;
    Ref<RawImage> mImgTarotPic;
    Ref<Image> mTarotGlow;
    Ref<Text> mTxtTarotLv, mTxtTarotName, mTxtTarotDesc, mTxtTarotUnlock, mNotUnlock;
    Ref<FaceTips> mTips;

    CardPtr mCardData;
    /// Whether the card shown has the tarot look.
    bool mTarot = false;
    bool mGlowing = false;
    CardLook mLook = CardLook::Whole;
    /// Where the next card of the fan begins, at the rules' foot.
    float mNextCard = INFINITY;
};

}  // namespace dusk
