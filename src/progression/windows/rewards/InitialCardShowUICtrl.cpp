/*
 * Groups a pile by card ID into faces and plays them in. Active sets the books, builds the faces,
 * and then starts the entrance, which uncovers the list once the background has faded in. Faces
 * are clones of mCloneCard under mTrsfCardParent, and LayOut clears that parent before it fills
 * it.
 */
#include "progression/windows/rewards/InitialCardShowUICtrl.h"

#include "battle/view/faces/Card.h"
#include "engine/core/Log.h"
#include "engine/text/Text.h"
#include "engine/ui/CanvasGroup.h"
#include "framework/core/WindowDef.h"
#include "framework/windows/NodeUtil.h"

namespace dusk {

namespace {

/// With the face's own scale of 1.37 the tip is as large as those of the hand, 26 px, and leaves the cost and the name
/// of the card beside it clear.
constexpr float kTipScale = 0.83f;

class ShowCard : public Card {
public:
    // Called once per copy. The first call counts to 1 and keeps the count hidden; the second
    // shows it as "x 2".
    void CountCopy() {
        GetNode()->Find("TxtCardCount")->GetComponent<Text>()->SetText(fmt::format("x {}", ++mCardNum));
        GetNode()->Find("ObjCount")->SetActive(mCardNum > 1);
    }

private:
    void FindComponent() override {
        Card::FindComponent();
        ExplainWhileHeld(kTipScale);
    }

    int mCardNum = 0;
};

}  // namespace

InitialCardShowUICtrl::InitialCardShowUICtrl() : BaseUI(WindowDef::InitialCardShowUICtrl, PanelType::PanelPopUp) {}

void InitialCardShowUICtrl::Bind(Binder& bind) {
    bind(mTrsfCardParent, "ListCardPile");
    bind(mCloneCard, "CloneCard");
    bind(mObjNoneCard, "ObjNoneCard");
    bind(mObjLeftBook, "ObjLeftBook");
    bind(mObjRightBook, "ObjRightBook");
    bind(mScrollView, "Scroll View");
    bind(mCGBgRoot, "BgRoot");
    bind(mCGTitleBar, "ObjTitleBar");
    bind.Click("BtnClose", {this, &InitialCardShowUICtrl::Close});
    bind.Click("BtnConfirm", {this, &InitialCardShowUICtrl::Close});
}

Routine InitialCardShowUICtrl::Active(Any data) {
    // Absent data becomes a Param with a null pile, which is logged below and not dereferenced.
    const Param config = data.Or(Param{});
    mObjLeftBook->SetActive(config.ShowLeftBook);
    mObjRightBook->SetActive(config.ShowRightBook);
    if (config.ShowingCards) {
        LayOut(*config.ShowingCards);
    } else {
        Log::Error("InitialCardShowUICtrl was given no pile");
    }
    PlayEntrance();
    co_return;
}

Routine InitialCardShowUICtrl::UnActive() {
    // If the node is already gone there is nothing to fade, and the routine ends at once.
    if (GetNode()) co_await GetComponent<CanvasGroup>()->FadeTo(0, 0.3f);
}

void InitialCardShowUICtrl::LayOut(const CardCollection& pile) {
    mObjNoneCard->SetActive(pile.Empty());
    for (const Ref<Node>& earlier : mTrsfCardParent->Children()) earlier->DestroyNow();
    std::map<int, Ref<ShowCard>> faces;
    for (const CardPtr& card : pile.Datas()) {
        // IDs 7, 9, 7 give two faces: the slot for 7 starts empty, gets a clone, and is found
        // again by the third card, which raises its count to 2. Clones are made in the order of
        // first copies, whatever the map's order. Each copy refreshes the face, so it ends up
        // showing the last one.
        Ref<ShowCard>& face = faces[card->ID];
        if (!face) face = ComUtil::CloneTransform(mCloneCard, mTrsfCardParent)->AddComponent<ShowCard>();
        face->RefreshCard(card);
        face->CountCopy();
    }
    // Up to four distinct cards, the pivot is at the top centre; from five on it is at the top
    // left. Copies do not matter here: ten of one card make one face.
    mTrsfCardParent->SetPivot({faces.size() < 5 ? 0.5f : 0.f, 1});
}

void InitialCardShowUICtrl::PlayEntrance() {
    constexpr float kSeconds = 0.3f;
    mCGTitleBar->GetNode()->ScaleTo(1, kSeconds);
    mCGTitleBar->GetNode()->LocalMoveYTo(359, kSeconds);
    mCGTitleBar->FadeTo(1, kSeconds);
    // The list appears after 0.3 s and slides for another 0.5 s, so the entrance lasts 0.8 s in
    // all.
    mCGBgRoot->FadeTo(1, kSeconds).OnComplete([this] {
        mScrollView->SetActive(true);
        mScrollView->LocalMoveYTo(326, 0.5f).SetEase(Ease::OutCubic);
    });
}

}  // namespace dusk
