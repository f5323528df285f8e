#pragma once

#include <deque>
#include <vector>

#include "engine/ui/ScrollRect.h"

namespace dusk {

/// For a component on a recycling list's cell.
class IScrollCell {
public:
    virtual ~IScrollCell() = default;
    /// Show this entry.
    virtual void ScrollCellIndex(int index) = 0;
};

/// A scrolling row or column of any number of equal cells, of which only those near the view exist. They are the
/// content's children, in the order of their entries. The list places them itself; a row or column group on the
/// content only lends its spacing and padding.
///
/// Attributes: `item` (the node to copy, outside the content), `spacing`, and those of `ScrollRect`.
class RecyclingList : public ScrollRect {
public:
    void Load(Attributes& attributes) override;

    /// Starts again with `totalCount` entries, with entry `first` at the start of the view.
    void RefillCells(int first = 0);
    /// Has every cell show its entry again.
    void RefreshCells();
    const Ref<Node>& ItemTemplate() const { return mItem; }
    /// The item's preferred size, if it has a layout element, or else its size.
    Vec2 CellSize() const;

    int totalCount = 0;
    /// Told of each new cell before it shows its first entry.
    Event<Ref<Node>> onItemCreated;
    /// Told of a cell and its entry, after the cell's own `IScrollCell` components.
    Event<Ref<Node>, int> onItemFilled;

protected:
    void OnMoved() override;

private:
    float Step() const { return CellSize()[MainAxis()] + mSpacing; }
    Ref<Node> TakeCell(int index);
    void Fill(const Ref<Node>& cell, int index);
    void Retire(const Ref<Node>& cell);

    Ref<Node> mItem;
    std::deque<Ref<Node>> mCells;
    /// Holds the cells that are not in use.
    Ref<Node> mSpares;
    /// The entry of the first cell.
    int mFirst = 0;
    /// `totalCount` as of the last refill.
    int mCount = 0;
    float mSpacing = 0;
    float mLead = 0;
};

}  // namespace dusk
