/*
 * Plays a suspense effect, then shows a list of awards one after another and grants those not yet
 * paid. Active takes the list, OnStart starts the effect, and Reveal swaps the drawing text for
 * the award view when the time is up. From there ShowAwards owns the list and calls Present and
 * Grant for one award per second. Present touches the window and stops with it, while Grant works
 * on the player alone and goes on.
 */
#include "progression/windows/tarot/AwardTarotUICtrl.h"

#include "battle/view/faces/CardTemplate.h"
#include "engine/core/Log.h"
#include "engine/input/PointerEvent.h"
#include "engine/text/Text.h"
#include "engine/ui/CanvasGroup.h"
#include "framework/audio/SoundManager.h"
#include "framework/core/Localize.h"
#include "player/backend/NetManager.h"
#include "player/state/GamePlayer.h"
#include "player/state/TarotManager.h"
#include "tables/TableData.h"

namespace dusk {
namespace {

using AwardType = AwardTarotUICtrl::AwardType;

/// The length of the award effect.
constexpr float kSuspense = 4.4f;

/// To be asked before the award is granted, since the last unlock begins the upgrades.
std::string Title(AwardType type) {
    if (type == AwardType::Crystal) return Localize("Get_Crystal_01");
    if (type == AwardType::Hourglass) return Localize("Get_Hourglass_01");
    if (type == AwardType::RedeemCode) return Localize("For_Successful_01");
    return Localize(GamePlayer::Instance().tarotManager().IsCurHightTarot() ? "tarot_upgrade" : "Get_Tarot_01");
}

void Grant(const AwardTarotUICtrl::AwardTarotData& award) {
    GamePlayer& player = GamePlayer::Instance();
    if (award.awardType == AwardType::Crystal) {
        player.AddCrystal(award.content);
    } else if (award.awardType != AwardType::TarotCard) {
        // Hourglass and RedeemCode both arrive here, so a redeemed code is paid in hourglasses.
        player.AddHourglass(award.content);
    } else if (const auto* tarot = Table<TarotGrowthTable>().GetLineByCardID(award.content, TarotRole::RoleA)) {
        player.tarotManager().AddIntoTarotCard(tarot->ID, award.content, true);
        NetManager::Instance().RequestCollectTarot();
    }
    // Saved for each award by itself, so those already granted are kept if the game ends before
    // the list does.
    player.SaveGameData();
}

}  // namespace

/// The tarot's face, which explains its keywords while it is pressed.
class AwardTarotUICtrl::TarotItem : public Component, public IPointerHandler {
public:
    /// 0 hides it.
    void RefreshTarot(int cardID) {
        SetActive(cardID != 0);
        if (cardID == 0) return;
        // Created for the first card shown and reused after that. It stays null while only other
        // awards have been shown, which is why the pointer handlers check it.
        if (!mCardTemplate) mCardTemplate = CardTemplate::Create(GetNode());
        mCardTemplate->SetCardID(cardID);
    }

    void OnPointerDown(const PointerEvent&) override {
        if (!mCardTemplate) return;
        mCardTemplate->SetBuffDescParentRotation(9.6f);
        mCardTemplate->SetBuffDescParentScale(1.4f);
        mCardTemplate->ShowBuffDesc();
    }
    void OnPointerUp(const PointerEvent&) override {
        if (mCardTemplate) mCardTemplate->HideBuffDesc();
    }

private:
    Ref<CardTemplate> mCardTemplate;
};

AwardTarotUICtrl::AwardTarotUICtrl() : BaseUI(WindowDef::AwardTarotUI, PanelType::PanelPopUp) {
    mEnterAnimation = mExitAnimation = TransitionType::Fade;
    mBackgroundType = BackgroundType::Blur;
}

void AwardTarotUICtrl::Award(AwardType type, int content, OnClosed<AwardTarotUICtrl> onClosed) {
    ShowPage<AwardTarotUICtrl>(Param{{.awardType = type, .content = content}}, std::move(onClosed));
}

void AwardTarotUICtrl::ShowPaid(AwardType type, int content) {
    ShowPage<AwardTarotUICtrl>(Param{{.awardType = type, .content = content, .paid = true}});
}

void AwardTarotUICtrl::Bind(Binder& bind) {
    bind(mTxtTitle, "TxtTitle");
    bind(mTxtCrystalNum, "TxtCrystalNum");
    bind(mTxtHourglassNum, "TxtHourglassNum");
    bind(mImgCrystal, "ImgCrystal");
    bind(mImgHourglass, "ImgHourglass");
    bind(mObjAwardEffect, "ObjAwardEffect");
    bind(mCGRoot, "Roots");
    bind(mCGDrawing, "Drawing");
    bind(mTxtDrawing, "TxtDrawing");
    bind.Add(mTarotItem, "CardParent");
    bind.Click("BtnConfirm", {this, &BaseUI::Close});
}

Routine AwardTarotUICtrl::Active(Any data) {
    // Dropped before the first wait, so that missing data leaves an empty list and not the awards
    // of an earlier showing.
    mAwardList.clear();
    co_await BaseUI::Active(data);
    if (const auto awards = data.As<Param>()) {
        mAwardList = *awards;
    } else {
        Log::Error("AwardTarotUICtrl  paramData  null");
    }
    // The empty test comes first because front() needs an element. An empty list gets the tarot
    // text.
    const bool isTarot = mAwardList.empty() || mAwardList.front().awardType == AwardType::TarotCard;
    mTxtDrawing->SetText(Localize(isTarot ? "award_drawing_tarot" : "award_drawing_gift"));
}

void AwardTarotUICtrl::OnStart() {
    BaseUI::OnStart();
    // Switched off first so that switching it on is a real change and starts the effect again,
    // even if it was left on.
    mObjAwardEffect->SetActive(false);
    mObjAwardEffect->SetActive(true);
    SoundManager::Instance().PlayDrawTarotEffectSound();
    Delay(kSuspense, [this] { Reveal(); });
}

void AwardTarotUICtrl::Reveal() {
    mCGDrawing->FadeTo(0, 0.3f);
    mCGRoot->FadeTo(1, 0.4f);
    mCGRoot->blocksRaycasts = true;
    // The list is moved out of the window, because the coroutine needs awards of its own once the
    // window is gone.
    StartCoroutine(ShowAwards(std::exchange(mAwardList, {})));
}

// It outlives the window, so that confirming early loses none of the later awards.
Routine AwardTarotUICtrl::ShowAwards(Param awards) {
    // Turns false when the window goes. With three awards and a window gone after 1.5 seconds, the
    // first two are shown and granted at 0 and 1 seconds, and the third is granted at 2 seconds
    // without being shown.
    const Ref<const Object> showing = Showing();
    for (const AwardTarotData& award : awards) {
        if (showing) Present(award);
        if (!award.paid) Grant(award);
        co_await Seconds(1);
    }
}

void AwardTarotUICtrl::Present(const AwardTarotData& award) {
    const bool isTarot = award.awardType == AwardType::TarotCard;
    const bool isCrystal = award.awardType == AwardType::Crystal;
    mTxtTitle->SetText(Title(award.awardType));
    mTarotItem->RefreshTarot(isTarot ? award.content : 0);
    mImgCrystal->SetActive(isCrystal);
    // Covers RedeemCode too, matching what Grant pays for it.
    mImgHourglass->SetActive(!isTarot && !isCrystal);
    for (const Ref<Text>& amount : {mTxtCrystalNum, mTxtHourglassNum}) {
        // A single piece gets no number: 1 leaves the text blank, 5 reads "5".
        amount->SetText(award.content > 1 ? std::to_string(award.content) : "");
    }
}

}  // namespace dusk
