/*
 * Shows the tarot collection as a progress bar over two lists, one of held cards and one of
 * missing ones. Refresh rebuilds all of it from GamePlayer and the tables, first on start and
 * again when the draw window closes. The item nodes are reused between refreshes. Leaving takes
 * time, because the closing tweens play first, and mLeaving keeps the buttons and the delayed
 * opening tweens quiet meanwhile.
 */
#include "progression/windows/tarot/TarotUICtrl.h"

#include "engine/anim/TweenAnimation.h"
#include "engine/text/Text.h"
#include "engine/ui/LayoutGroup.h"
#include "framework/core/Localize.h"
#include "player/state/GamePlayer.h"
#include "player/state/TarotManager.h"
#include "progression/windows/tarot/TarotDetailUICtrl.h"
#include "progression/windows/tarot/TarotDrawUICtrl.h"
#include "progression/windows/tarot/TarotItems.h"
#include "tables/TableData.h"

#include <map>

namespace dusk {
namespace {

constexpr int PROGRESS_WIDTH_MAX = 1278;
constexpr int PROGRESS_WIDTH_ZERO = 81;

void FillMarker(const Node& marker, const TarotCollectRewardTable::Line& level) {
    const bool reached = GamePlayer::Instance().TarotRewardLv() >= level.ID;
    const Ref<Text> number = marker.Find("TxtNum")->GetComponent<Text>();
    // A level with a count of 10 reads "10+" when its NeedLv is 2, otherwise "10".
    number->SetText(fmt::format("{}{}", level.LvNeedCount, level.NeedLv == 2 ? "+" : ""));
    number->color = Color::Rgb(reached ? 0xEF3C00 : 0x3B2004);
    marker.Find("ObjLine")->SetActive(reached);
}

void FillTarot(const Node& item, int cardID, bool held) {
    const TarotLines lines = ShowTarot(item, cardID);
    // Without both rows there is no name or description to write, so the item is left alone.
    if (!lines) return;
    item.Find("ImgActivedBg")->SetActive(held);
    item.Find("ImgUnActiveBg")->SetActive(!held);
    item.Find("TxtName")->GetComponent<Text>()->SetText(
        fmt::format("No.{} - {}", lines.tarot->ID, Localize(lines.card->name)));
    item.Find("TxtDesc")->GetComponent<Text>()->SetText(held ? Localize(lines.card->desc3) : "?  ?  ?");
}

/// In the order of their tarots' ids.
std::vector<int> HeldCards() {
    // The map sorts by tarot id, so the list does not depend on the order in which TarotDict is
    // walked.
    std::map<int, int> byID;
    for (const auto& [id, card] : GamePlayer::Instance().tarotManager().TarotDict()) byID[id] = card;
    std::vector<int> cards;
    for (const auto& [id, card] : byID) cards.push_back(card);
    return cards;
}

}  // namespace

void TarotUICtrl::Bind(Binder& bind) {
    bind(mTrsfProgressItem, "ProgressItem");
    bind(mTrsfProgressTexts, "ProgressTexts");
    bind(mTrsfTarotItem, "TarotItem");
    bind(mTrsfObjActived, "ObjActived");
    bind(mTrsfBottomLine, "BottomLine");
    bind(mTrsfObjUnActive, "ObjUnActive");
    bind(mImgProgressBg, "ImgProgressBg");
    bind(mSRView, "ScrollView");
    bind(mRoot, "Root");
    bind.Click("BtnBack", {this, &TarotUICtrl::OnBtnBackClick});
    bind.Click("BtnDrawTarot", {this, [this] {
                                    // The callback is needed because Refresh otherwise runs only
                                    // from OnStart.
                                    if (!mLeaving) TarotDrawUICtrl::Open({this, &TarotUICtrl::Refresh});
                                }});
    bind.Click("BtnDetail", {this, [this] {
                                 if (!mLeaving) ShowPage<TarotDetailUICtrl>();
                             }});
}

void TarotUICtrl::OnStart() {
    BaseUI::OnStart();
    // Nothing else clears the flag, so a window started again after a leave would otherwise ignore
    // its buttons.
    mLeaving = false;
    Refresh();
}

void TarotUICtrl::Refresh() {
    // The draw window's callback also lands here, possibly when this window has no node.
    if (!GetNode()) return;
    RefreshProgress();
    RefreshList(mTrsfObjActived, HeldCards(), true);
    const std::vector<int> missing = GamePlayer::Instance().tarotManager().GetUnActiveLowerTarotCardIDs();
    RefreshList(mTrsfObjUnActive, missing, false);
    mTrsfBottomLine->SetActive(!missing.empty());
    // Done after both lists are filled, so the view is enabled again with its final items in
    // place.
    mSRView->SetActive(false);
    mSRView->SetActive(true);
    Delay(0.4f, [this] {
        // Back may have been tapped during the delay, and the opening tweens must not run against
        // the closing ones.
        if (!mLeaving) PlayRoot("ViewportForwad");
    });
}

void TarotUICtrl::RefreshProgress() {
    const auto& levels = Table<TarotCollectRewardTable>().Datas();
    // The origin takes a place too, hence the extra one. Five levels give 1278 / 6 = 213 a step,
    // so reward level 3 makes the bar 81 + 3 * 213 = 720 wide. The bar counts steps while
    // FillMarker compares ids, so the two agree only if the level ids run 1, 2, 3 in table order.
    const int step = PROGRESS_WIDTH_MAX / static_cast<int>(levels.size() + 1);
    mTrsfProgressTexts->SetSpacing(static_cast<float>(step) - mTrsfProgressItem->Size().y);
    mImgProgressBg->SetWidth(static_cast<float>(PROGRESS_WIDTH_ZERO + step * GamePlayer::Instance().TarotRewardLv()));

    // The first marker is the origin: no number, the emblem.
    const auto markers = ShowItems(mTrsfProgressItem, mTrsfProgressTexts->GetNode(), levels.size() + 1);
    for (std::size_t i = 0; i < markers.size(); ++i) markers[i]->Find("ImgOrigin")->SetActive(i == 0);
    for (std::size_t i = 0; i < levels.size(); ++i) FillMarker(*markers[i + 1], levels[i]);
}

void TarotUICtrl::RefreshList(const Ref<Node>& area, const std::vector<int>& cards, bool held) {
    area->SetActive(!cards.empty());
    const auto items = ShowItems(mTrsfTarotItem, area, cards.size());
    for (std::size_t i = 0; i < cards.size(); ++i) FillTarot(*items[i], cards[i], held);
}

float TarotUICtrl::PlayRoot(std::string_view id) {
    float seconds = 0;
    for (const Ref<TweenAnimation>& tween : TweenAnimation::ById(*mRoot, id)) {
        tween->PlayForward();
        // The tweens run side by side, so the longest one counts, not the sum. With no match the
        // answer is 0.
        seconds = std::max(seconds, tween->Duration());
    }
    return seconds;
}

void TarotUICtrl::OnBtnBackClick() {
    // The exchange lets only the first tap through, so Close is scheduled once.
    if (!std::exchange(mLeaving, true)) Delay(PlayRoot("ViewportBack"), [this] { Close(); });
}

}  // namespace dusk
