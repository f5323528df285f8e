/*
 * Tracks which list item is nearest the middle of the screen and glides it into place after a
 * drag. Init must run first, since it hooks OnListMoved to the list, and that is what records the
 * item. LateUpdate then waits for the drag to end and the list to stop sliding before it starts
 * the glide once.
 */
#include "framework/widgets/ScrollRectCenterClick.h"

#include "engine/scene/Attributes.h"
#include "framework/widgets/ScrollRectItemsScale.h"

namespace dusk {

DUSK_COMPONENT(ScrollRectCenterClick);

namespace {

constexpr float kGlideSeconds = 0.6f;

}  // namespace

void ScrollRectCenterClick::Load(Attributes& attributes) {
    attributes("list", mList);
    attributes("spacing", Spacing);
}

void ScrollRectCenterClick::Init() {
    if (!mList) mList = GetComponent<RecyclingList>();
    mList->onValueChanged.Clear();
    mList->onValueChanged += {this, &ScrollRectCenterClick::OnListMoved};
}

void ScrollRectCenterClick::OnListMoved() {
    const std::vector<Ref<Node>> items = mList->Content()->Children();
    if (!OnItemCenter || items.empty()) return;
    // From the right, so that of two equally near items the right one wins.
    mCenterItem = *std::min_element(items.rbegin(), items.rend(), [](const Ref<Node>& a, const Ref<Node>& b) {
        return std::abs(ScreenFraction(*a) - 0.5f) < std::abs(ScreenFraction(*b) - 0.5f);
    });
    OnItemCenter(mCenterItem);
}

void ScrollRectCenterClick::LateUpdate() {
    if (!mList || !mIsEndDrag || mList->IsSliding()) return;
    mIsEndDrag = false;
    if (mCenterItem) CenterOnItem(mCenterItem);
}

void ScrollRectCenterClick::CenterOnItem(const Ref<Node>& target) {
    const auto middleOf = [this](const Node& node) { return mList->GetNode()->ToLocal(node.WorldBounds().Center()).x; };
    const Node& view = *mList->Viewport();
    // Ten cells of 100 with gaps of 10 are 1090 long, so a view of 400 leaves 690 to travel. A
    // target 69 to the right of the middle then adds 0.1 to the goal.
    const float travel = (mList->CellSize().x + Spacing) * mList->totalCount - Spacing - view.Size().x;

    Vec2 goal = mList->NormalizedPosition();
    if (travel != 0) goal.x = Clamp01(goal.x - (middleOf(view) - middleOf(*target)) / travel);
    mList->ScrollTo(goal, kGlideSeconds).SetEase(Ease::OutCubic);
    OnItemCenter(target);
}

}  // namespace dusk
