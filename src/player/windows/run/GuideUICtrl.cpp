/*
 * Shows tutorial pages made of a picture and a numbered list of texts. Active turns the topic into
 * a range from mFirstPage to mLastPage, and the two buttons move mPage within it through ShowStep.
 * ShowStep sets the buttons and picks one of two layouts, which FillPage then fills and shows.
 */
#include "player/windows/run/GuideUICtrl.h"

#include "engine/text/Text.h"
#include "engine/ui/RawImage.h"
#include "framework/core/Localize.h"
#include "framework/core/WindowDef.h"
#include "framework/widgets/ControlLook.h"
#include "framework/widgets/Pictures.h"
#include "framework/windows/NodeUtil.h"
#include "tables/LanguageTable.h"
#include "tables/TableData.h"

namespace dusk {

namespace {

/// By page number.
constexpr std::array kPictures{
    "none", "guide_card_tips", "guide_artifact_tips", "guide_player_state", "guide_card_state", "guide_boss_state"};
// This is also the last index of kPictures, so a new page needs a new picture and a higher number
// here.
constexpr int kLastPage = 5;
constexpr int kWidePage = 4;

/// A page's texts alternate between titles and descriptions. Empty past the last.
std::string PageText(int page, int number) {
    return Table<LanguageTable>().GetDescByKeyForEmpty(fmt::format("guide_ui_{}_{}", page, number));
}

}  // namespace

GuideUICtrl::GuideUICtrl() : BaseUI(WindowDef::GuideUI, PanelType::PanelTips) {
    mEnterAnimation = TransitionType::Fade;
}

void GuideUICtrl::Bind(Binder& bind) {
    bind(mModel1, "CGModel1");
    bind(mModel2, "CGModel2");
    bind(mBtnLastStep, "BtnLastStep");
    bind(mTxtConfirmBtn, "TxtConfirmBtn");
    // On the last page the same button closes the window.
    bind.Click("BtnConfirm", {this, [this] { mPage < mLastPage ? ShowStep(mPage + 1) : Close(); }});
    bind.Click("BtnLastStep", {this, [this] { ShowStep(std::max(mPage - 1, mFirstPage)); }});
}

Routine GuideUICtrl::Active(Any data) {
    co_await BaseUI::Active(data);
    const OpenType topic = *ValidateUIData<OpenType>(data);
    const bool steps = topic == OpenType::Setting || topic == OpenType::PlayerState;
    // The topic's number is its page. The clamp keeps it within 1 to 5, so the "none" at index 0
    // is not reached and the picture lookup stays in range.
    mFirstPage = std::clamp(static_cast<int>(topic), 1, kLastPage);
    // Setting and PlayerState run on to page 5, while other topics show one page and have no back
    // button.
    mLastPage = steps ? kLastPage : mFirstPage;
    mBtnLastStep->SetActive(steps);
    ShowStep(mFirstPage);
}

void GuideUICtrl::ShowStep(int page) {
    mPage = page;
    // Back does nothing on the first step, so it looks so there.
    ShowReady(*mBtnLastStep, page > mFirstPage);
    // Steps count from the first page of the range: with pages 3 to 5, page 4 reads "2/3".
    const std::string step = fmt::format("{}/{}", page - mFirstPage + 1, mLastPage - mFirstPage + 1);
    mTxtConfirmBtn->SetText(page == mLastPage ? Localize("guide_ui_iknow") : step + Localize("guide_ui_next"));
    mModel1->SetActive(false);
    mModel2->SetActive(false);
    FillPage(page == kWidePage ? *mModel2 : *mModel1);
}

// Reads mPage, so ShowStep must set it before the call.
void GuideUICtrl::FillPage(Node& layout) const {
    UtilExtension::SetRawImage(layout.Find("ImgGuide")->GetComponent<RawImage>(),
                               UtilExtension::AppendLanguage(kPictures[mPage]));
    const Ref<Node> content = layout.Find("ObjContent");
    // The layout is reused between pages, so the last page's entries go first.
    for (const Ref<Node>& earlier : content->Children()) earlier->DestroyNow();
    // Odd numbers are titles and the even ones after them descriptions, so 1, 3 and 5 become
    // entries 1, 2 and 3. The list ends at the first missing title.
    for (int number = 1; number < 100 && !PageText(mPage, number).empty(); number += 2) {
        const Ref<Node> entry = ComUtil::CloneTransform(layout.Find("TrsfTextItem"), content);
        const std::string description = PageText(mPage, number + 1);
        entry->Find("TxtNumber")->GetComponent<Text>()->SetText(std::to_string(number / 2 + 1));
        entry->Find("TxtTitle")->GetComponent<Text>()->SetText(PageText(mPage, number));
        entry->Find("TxtDesc")->GetComponent<Text>()->SetText(description);
        entry->SetActive(true);
        // An entry without a description is still shown, but it is the last.
        if (description.empty()) break;
    }
    layout.SetActive(true);
}

}  // namespace dusk
