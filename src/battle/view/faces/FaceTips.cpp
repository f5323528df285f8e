#include "battle/view/faces/FaceTips.h"

#include <sstream>
#include "engine/text/Text.h"
#include "engine/ui/CanvasGroup.h"
#include "framework/core/Localize.h"
#include "framework/windows/NodeUtil.h"

namespace dusk {

DUSK_COMPONENT(FaceTips);

void FaceTips::Bind(Binder& bind) {
    bind(mTrsfDesc, "TrsfDesc");
    bind(mCGDescParent, "DescParent");
    bind(mCloneDescItem, "DescItem");
}

void FaceTips::Show(std::string key) {
    Hide();
    mDelayShowDesc = TimeDelay::Delay(this, 0.2f, [this, key] { Open(Localize(key)); });
}

void FaceTips::Hide() {
    mDelayShowDesc.Destroy();
    KillTweens(mCGDescParent);
    if (mTrsfDesc) mTrsfDesc->SetActive(false);
}

void FaceTips::Open(const std::string& text) {
    if (text.empty()) return;
    for (const Ref<Node>& box : mDescItemList) box->SetActive(false);
    std::istringstream lines(text);
    std::string line;
    for (std::size_t i = 0; std::getline(lines, line); ++i) FillBox(i, line, lines.eof());

    // It opens towards the middle of the screen, and grows away from the face when scaled.
    const float side = mOverFace ? 0 : GetNode()->Position().x > 0 ? -1 : 1;
    mTrsfDesc->SetLocalX(side * GetNode()->Size().x / 2);
    // The cost and the kind sit in the top eighth of a face.
    if (mOverFace) mTrsfDesc->SetLocalY(GetNode()->Size().y * 3 / 8);
    mCGDescParent->GetNode()->SetLocalX(side * mCGDescParent->GetNode()->Size().x / 2);
    mTrsfDesc->SetActive(true);
    mCGDescParent->alpha = 0;
    mCGDescParent->FadeTo(1, 0.6f);
}

void FaceTips::FillBox(std::size_t index, const std::string& line, bool isLast) {
    if (index == mDescItemList.size()) {
        mDescItemList.push_back(ComUtil::CloneTransform(mCloneDescItem, mCGDescParent->GetNode()));
    }
    const Ref<Node>& box = mDescItemList[index];
    const auto text = box->Find("TxtDesc")->GetComponent<Text>();
    text->SetText(line);
    box->SetHeight(text->PreferredHeight() + 30);
    box->Find("line")->SetActive(!isLast);
    box->SetActive(true);
}

}  // namespace dusk
