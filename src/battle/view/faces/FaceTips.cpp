#include "battle/view/faces/FaceTips.h"

#include <sstream>
#include "engine/input/HitTest.h"
#include "engine/render/Camera.h"
#include "engine/text/Text.h"
#include "engine/ui/CanvasGroup.h"
#include "framework/core/Localize.h"
#include "framework/windows/NodeUtil.h"

namespace dusk {

DUSK_COMPONENT(FaceTips);

namespace {

/// The narrowest a pop-up may become, as a share of its width.
constexpr float kNarrowest = 0.6f;

}  // namespace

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
    Place();
    for (const Ref<Node>& box : mDescItemList) box->SetActive(false);
    std::istringstream lines(text);
    std::string line;
    for (std::size_t i = 0; std::getline(lines, line); ++i) FillBox(i, line, lines.eof());

    mTrsfDesc->SetActive(true);
    mCGDescParent->alpha = 0;
    mCGDescParent->FadeTo(1, 0.6f);
}

void FaceTips::Place() {
    const Ref<Node>& box = mCGDescParent->GetNode();
    if (mFullWidth == 0) mFullWidth = box->Size().x;
    box->SetWidth(mFullWidth);
    // Beside the face, from its edge, and growing away from it when scaled.
    const auto beside = [&](float side) {
        mTrsfDesc->SetLocalX(side * GetNode()->Size().x / 2);
        box->SetLocalX(side * box->Size().x / 2);
        return box->WorldBounds();
    };
    const Rect screen = Camera::WorldRect(CameraOf(*GetNode()).Get());
    const auto past = [&](const Rect& shown) {
        return std::max({shown.max.x - screen.max.x, screen.min.x - shown.min.x, 0.f});
    };
    const float inward = GetNode()->Position().x > 0 ? -1 : 1;
    if (mOutward) {
        // Narrowed, down to a box that still holds a few words a line, to fit between the face and the screen's edge.
        const Rect outside = beside(-inward);
        const float narrowed = mFullWidth - past(outside) * mFullWidth / outside.Width();
        if (narrowed >= mFullWidth * kNarrowest) {
            box->SetWidth(narrowed);
            beside(-inward);
            return;
        }
    }
    const Rect shown = beside(inward);
    // With no room beside the face, it moves back onto the screen, over the face.
    const float back = std::max(screen.min.x - shown.min.x, 0.f) - std::max(shown.max.x - screen.max.x, 0.f);
    if (back != 0) box->SetLocalX(box->LocalPosition().x + back * box->Size().x / shown.Width());
}

void FaceTips::FillBox(std::size_t index, const std::string& line, bool isLast) {
    if (index == mDescItemList.size()) {
        mDescItemList.push_back(ComUtil::CloneTransform(mCloneDescItem, mCGDescParent->GetNode()));
    }
    const Ref<Node>& box = mDescItemList[index];
    // The boxes keep their margin in a narrowed pop-up.
    box->SetWidth(mCGDescParent->GetNode()->Size().x - (mFullWidth - mCloneDescItem->Size().x));
    const auto text = box->Find("TxtDesc")->GetComponent<Text>();
    text->SetText(line);
    box->SetHeight(text->PreferredHeight() + 30);
    box->Find("line")->SetActive(!isLast);
    box->SetActive(true);
}

}  // namespace dusk
