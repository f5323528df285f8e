#pragma once

#include <vector>

#include "engine/ui/Layouts.h"

namespace dusk {

struct Padding {
    float left = 0;
    float top = 0;
    float right = 0;
    float bottom = 0;

    bool operator==(const Padding&) const = default;
};

/// Places its node's active children, whenever they, their sizes or its settings change.
/// Attributes: `padding` (left, top, right, bottom), `align` (`center`, `top`, `bottom-left`, ...).
class LayoutGroup : public Component {
public:
    /// Whether a group above would place this node.
    static bool TakesPart(const Node& node);

    void Load(Attributes& attributes) override;
    void CopyState(const Component& original) override;

    const Padding& GetPadding() const { return mPadding; }
    void SetPadding(const Padding& padding) { Change(mPadding, padding); }
    /// Where spare room leaves the children: (0, 0) is the top left and (1, 1) the bottom right.
    void SetAlignment(Vec2 alignment) { Change(mAlignment, alignment); }

    std::vector<Node*> Members() const;
    virtual LayoutNeed Measure(int axis) const = 0;
    virtual void Arrange(int axis) = 0;

protected:
    void OnEnable() override { MarkDirty(); }
    void OnResized() override { MarkDirty(); }
    void OnChildrenChanged() override { MarkDirty(); }
    void OnChildResized(Node& child) override;

    template <class T>
    void Change(T& setting, const T& value) {
        if (std::exchange(setting, value) != value) MarkDirty();
    }
    /// Both sides together.
    float PaddingOn(int axis) const;
    /// The length inside the padding.
    float Room(int axis) const { return GetNode()->Size()[axis] - PaddingOn(axis); }
    /// Where something of this length starts, from the left or top edge.
    float AlignedStart(int axis, float length) const;
    static void Place(Node& child, int axis, float start, float length);

private:
    void MarkDirty();

    Padding mPadding;
    Vec2 mAlignment{0.5f};
};

/// A row or a column. A child keeps its own size unless it has a layout element or a size fitter, or the group
/// controls that axis; one that is anchored to stretch across the line fills it.
///
/// Attributes: `spacing` (may be negative), `control` (Width, Height or Both: children get their preferred length, as
/// far as there is room), `expand` (the same axes: they also share what is left), and those of `LayoutGroup`.
class LinearLayoutGroup : public LayoutGroup {
public:
    void Load(Attributes& attributes) override;
    void CopyState(const Component& original) override;
    LayoutNeed Measure(int axis) const override;
    void Arrange(int axis) override;

    float Spacing() const { return mSpacing; }
    void SetSpacing(float spacing) { Change(mSpacing, spacing); }
    Tween SpacingTo(float spacing, float seconds);

protected:
    explicit LinearLayoutGroup(int axis) : mAxis(axis) {}

private:
    LayoutNeed NeedOf(const Node& child, int axis) const;
    void ArrangeAlong();
    void ArrangeAcross();

    int mAxis;
    float mSpacing = 0;
    Axes mControl = Axes::None;
    Axes mExpand = Axes::None;
};

class HorizontalLayoutGroup : public LinearLayoutGroup {
public:
    HorizontalLayoutGroup() : LinearLayoutGroup(0) {}
};

class VerticalLayoutGroup : public LinearLayoutGroup {
public:
    VerticalLayoutGroup() : LinearLayoutGroup(1) {}
};

/// Equal cells, filled row by row with as many columns as fit.
/// Attributes: `cell`, `spacing`, `columns` or `rows` (a fixed count; `rows` fills column by column), and those of
/// `LayoutGroup`.
class GridLayoutGroup : public LayoutGroup {
public:
    void Load(Attributes& attributes) override;
    void CopyState(const Component& original) override;
    LayoutNeed Measure(int axis) const override;
    void Arrange(int axis) override;

    Vec2 CellSize() const { return mCell; }
    void SetCellSize(Vec2 size) { Change(mCell, size); }
    Vec2 Spacing() const { return mSpacing; }
    void SetSpacing(Vec2 spacing) { Change(mSpacing, spacing); }
    Tween SpacingTo(Vec2 spacing, float seconds);
    /// 0 is as many as fit.
    void SetColumns(int columns) { Change(mColumns, columns); }

private:
    /// The columns and rows in use.
    glm::ivec2 Shape(int count) const;
    float Span(int axis, int cells) const;

    Vec2 mCell{100};
    Vec2 mSpacing{0};
    int mColumns = 0;
    int mRows = 0;
};

}  // namespace dusk
