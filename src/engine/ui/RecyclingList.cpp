/*
 * Shows a long list with few nodes, by sliding a window of cells over the entries. RefillCells
 * fixes the entry count and sizes the content for all of them; OnMoved then turns the scroll
 * position into a range of entries, retires the cells outside it and takes cells for the rest.
 * Throughout, mCells[i] shows entry mFirst + i. Retired cells wait under an inactive node and are
 * reused before the item is cloned.
 */
#include "engine/ui/RecyclingList.h"

#include "engine/scene/Attributes.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/LayoutGroup.h"

namespace dusk {

DUSK_COMPONENT(RecyclingList);

void RecyclingList::Load(Attributes& attributes) {
    ScrollRect::Load(attributes);
    if (attributes.Require("item", mItem)) mItem->SetActive(false);
    attributes("spacing", mSpacing);
}

Vec2 RecyclingList::CellSize() const {
    const auto element = mItem->GetComponent<LayoutElement>();
    const Vec2 preferred = element ? element->PreferredSize() : Vec2(-1);
    // Chosen per axis, where a negative preference means none: (200, -1) on an item of (100, 80)
    // gives (200, 80).
    return glm::mix(mItem->Size(), preferred, glm::greaterThanEqual(preferred, Vec2(0)));
}

void RecyclingList::RefillCells(int first) {
    for (const Ref<Node>& cell : std::exchange(mCells, {})) Retire(cell);
    mCount = std::max(0, totalCount);

    Padding padding;
    if (const auto group = Content()->GetComponent<LinearLayoutGroup>()) {
        group->SetEnabled(false);
        mSpacing = group->Spacing();
        padding = group->GetPadding();
    }
    mLead = vertical ? padding.top : padding.left;
    const float trail = vertical ? padding.bottom : padding.right;
    // The last cell has no spacing after it: ten cells of 100 with spacing 10 take 1100 - 10 =
    // 1090. The max keeps an empty list from going below zero.
    const float length = mLead + std::max(0.f, static_cast<float>(mCount) * Step() - mSpacing) + trail;
    vertical ? Content()->SetHeight(length) : Content()->SetWidth(length);

    const float hidden = length - Viewport()->Size()[MainAxis()];
    const float share = hidden > 0 ? static_cast<float>(first) * Step() / hidden : 0;
    vertical ? SetVerticalNormalizedPosition(1 - share) : SetHorizontalNormalizedPosition(share);
    // Called directly because the position may be unchanged, and the cells were all retired above.
    OnMoved();
}

void RecyclingList::RefreshCells() {
    for (int i = 0; i < std::ssize(mCells); ++i) Fill(mCells[i], mFirst + i);
}

void RecyclingList::OnMoved() {
    if (mCount == 0 || Step() <= 0) return;
    const int axis = MainAxis();
    const float view = Viewport()->Size()[axis];
    const float share = vertical ? 1 - NormalizedPosition().y : NormalizedPosition().x;
    // How far the view's start lies past the first cell. At 250, with a step of 110 and a view of
    // 300, first is 2 - 1 = 1 and end is 5 + 1 = 6, so entries 1 to 5 get cells.
    const float from = share * std::max(0.f, Content()->Size()[axis] - view) - mLead;
    // One more on each side, for cells that draw beyond their rectangle.
    const int first = std::clamp(static_cast<int>(std::floor(from / Step())) - 1, 0, mCount - 1);
    const int end = std::clamp(static_cast<int>(std::ceil((from + view) / Step())) + 1, first + 1, mCount);

    for (; !mCells.empty() && mFirst < first; ++mFirst) {
        Retire(mCells.front());
        mCells.pop_front();
    }
    while (!mCells.empty() && mFirst + std::ssize(mCells) > end) {
        Retire(mCells.back());
        mCells.pop_back();
    }
    // After a jump past every old cell the window restarts here; otherwise it grows outward from
    // the cells kept.
    if (mCells.empty()) mFirst = first;
    while (mFirst > first) mCells.emplace_front(TakeCell(--mFirst))->SetAsFirstSibling();
    while (mFirst + std::ssize(mCells) < end) mCells.push_back(TakeCell(mFirst + static_cast<int>(mCells.size())));
}

Ref<Node> RecyclingList::TakeCell(int index) {
    const Ref<Node> spare = mSpares ? mSpares->Child(0) : nullptr;
    const Ref<Node> cell = spare ? spare : mItem->Clone(Content());
    cell->SetParent(Content());
    const Vec2 size = CellSize(), anchor = vertical ? Vec2(0.5f, 1) : Vec2(0, 0.5f);
    const float start = mLead + static_cast<float>(index) * Step();
    cell->SetAnchors(anchor, anchor);
    cell->SetSize(size);
    // The last term shifts from the pivot to the cell's leading edge. In a column, a pivot of 0.5
    // and a height of 100 give (0.5 - 1) * 100 = -50, which puts the top edge at -start.
    cell->SetAnchoredPosition((vertical ? Vec2(0, -start) : Vec2(start, 0)) + (cell->Pivot() - anchor) * size);
    cell->SetActive(true);
    if (!spare) onItemCreated(cell);
    Fill(cell, index);
    return cell;
}

void RecyclingList::Fill(const Ref<Node>& cell, int index) {
    for (const Ref<IScrollCell>& part : cell->GetComponents<IScrollCell>()) part->ScrollCellIndex(index);
    onItemFilled(cell, index);
}

void RecyclingList::Retire(const Ref<Node>& cell) {
    if (!mSpares) {
        mSpares = Node::Create("SpareCells", GetNode());
        mSpares->SetActive(false);
    }
    if (cell) cell->SetParent(mSpares);
}

}  // namespace dusk
