/*
 * Fills a panel with one cloned row per line and fits the panel's height to the rows. Active
 * rebuilds the rows whenever it runs and then hands the effect node to the opener. Confirming
 * plays the hide animation first and closes the window half a second later.
 */
#include "progression/windows/rewards/AwardPropertyPage.h"

#include "engine/anim/Animator.h"
#include "engine/text/Text.h"
#include "framework/audio/SoundManager.h"
#include "framework/core/WindowDef.h"
#include "framework/windows/NodeUtil.h"
#include "framework/windows/ViewBehaviour.h"

namespace dusk {

namespace {

/// One line of the page.
class AwardPropertyItem : public ViewBehaviour {
public:
    void Show(const AwardPropertyPage::Group& group) {
        mDescribeText->SetText(group.desc);
        mFunctionText->SetText(group.info);
        SetActive(true);
    }

private:
    void Bind(Binder& bind) override {
        bind(mDescribeText, "DescribeText");
        bind(mFunctionText, "FunctionText");
    }

    Ref<Text> mDescribeText, mFunctionText;
};

}  // namespace

AwardPropertyPage::AwardPropertyPage() : BaseUI(WindowDef::AwardPropertyPage, PanelType::PanelPopUp) {}

void AwardPropertyPage::Bind(Binder& bind) {
    bind(mTitleText, "TitleText");
    bind(mAwardPrefab, "AwardPrefab");
    bind(mGrid, "Grids");
    bind(mBGImg, "BGImg");
    bind(mBlackBG, "blackBG");
    bind(mTrsfEffectRoot, "EffectRoot");
    bind.Click("OKBtn", {this, &AwardPropertyPage::OnOkBtnCallBack});
}

Routine AwardPropertyPage::Active(Any data) {
    mHiding = false;
    co_await BaseUI::Active(data);
    const auto page = ValidateUIData<Param>(data);
    // Rows left from an earlier run of Active go first, or the new ones would be added to them.
    for (const Ref<Node>& earlier : mGrid->Children()) earlier->DestroyNow();
    for (const Group& group : page->Properties) {
        ComUtil::CloneTransform(mAwardPrefab, mGrid)->AddComponent<AwardPropertyItem>()->Show(group);
    }
    // The panel fits up to four lines; more of them scroll.
    const float lines = std::clamp(static_cast<float>(page->Properties.size()), 1.f, 4.4f);
    // Background height less scroll height is the frame around the rows. With a frame of 200 and
    // rows of 100, two lines give 400, and five or more give 200 + 440 = 640. An empty list still
    // gets the height of one row.
    mBGImg->SetHeight(mBGImg->Size().y - Item("Scroll")->Size().y + lines * mAwardPrefab->Size().y);
    mTitleText->SetText(page->title);
    Item("TitleBar")->SetActive(!page->title.empty());
    Item("Emblem")->SetActive(page->title.empty());
    mBlackBG->SetActive(page->showBlack);
    page->OnUIShowEffectCallBack(mTrsfEffectRoot);
    SoundManager::Instance().PlayAwardPageShowSound();
}

void AwardPropertyPage::OnOkBtnCallBack() {
    // The old value is returned, so a second press during the half second ends here and schedules
    // no second Close. Active clears the flag for the next opening.
    if (std::exchange(mHiding, true)) return;
    GetComponent<Animator>()->SetTrigger("hide");
    Delay(0.5f, [this] { Close(); });
}

}  // namespace dusk
