/*
 * Places the children of a node in a row, a column or a grid, one axis at a time. `Measure` adds
 * up what the members need, and `Arrange` hands out the node's actual length and puts each child
 * in position through `Place`. Both take their members from `Members` and their needs from the
 * same helpers, so that the measured size and the arrangement agree. Axis 0 is the width and 1 the
 * height, and starts are counted from the left or top edge.
 */
#include "engine/ui/LayoutGroup.h"

#include "engine/scene/Attributes.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/LayoutElement.h"

namespace dusk {
namespace {

// A type of its own, so that `align` is read as a name and not as two numbers. A share of 0 is
// left or top, 0.5 the middle, and 1 right or bottom.
struct Alignment {
    Vec2 share;
};

bool ParseAttribute(std::string_view text, Alignment& alignment) {
    constexpr std::string_view kNames[] = {"top-left", "top",         "top-right", "left",        "center",
                                           "right",    "bottom-left", "bottom",    "bottom-right"};
    const auto index = std::ranges::find(kNames, text) - std::begin(kNames);
    // The names form a 3x3 table in reading order: "bottom" has index 7, so column 1 and row 2,
    // which gives (0.5, 1).
    alignment.share = Vec2(glm::ivec2(index % 3, index / 3)) * 0.5f;
    return index < std::ssize(kNames);
}

// Such a node takes its length on this axis from its parent.
bool Stretches(const Node& node, int axis) { return node.AnchorMin()[axis] != node.AnchorMax()[axis]; }

}  // namespace

DUSK_COMPONENT(HorizontalLayoutGroup);
DUSK_COMPONENT(VerticalLayoutGroup);
DUSK_COMPONENT(GridLayoutGroup);

bool LayoutGroup::TakesPart(const Node& node) {
    const auto element = node.GetComponent<LayoutElement>();
    return node.IsActiveSelf() && !(element && element->IsIgnored());
}

void LayoutGroup::Load(Attributes& attributes) {
    if (Vec4 padding; attributes("padding", padding)) mPadding = {padding.x, padding.y, padding.z, padding.w};
    mAlignment = attributes.Or("align", Alignment{mAlignment}).share;
    MarkDirty();
}

void LayoutGroup::CopyState(const Component& original) {
    const auto& other = static_cast<const LayoutGroup&>(original);
    mPadding = other.mPadding;
    mAlignment = other.mAlignment;
}

std::vector<Node*> LayoutGroup::Members() const {
    std::vector<Node*> members;
    for (const auto& child : GetNode()->ChildList()) {
        if (TakesPart(*child)) members.push_back(child.get());
    }
    return members;
}

void LayoutGroup::OnChildResized(Node& child) {
    // A child that is inactive or ignored has no effect on the others.
    if (TakesPart(child)) MarkDirty();
}

void LayoutGroup::MarkDirty() {
    if (IsEnabled()) MarkLayoutDirty(*GetNode());
}

float LayoutGroup::PaddingOn(int axis) const {
    return axis == 0 ? mPadding.left + mPadding.right : mPadding.top + mPadding.bottom;
}

float LayoutGroup::AlignedStart(int axis, float length) const {
    // The alignment shares out what is left over. With 300 of room, a length of 200, a left
    // padding of 10 and a share of 0.5, the start is 10 + 100 * 0.5 = 60.
    return (axis == 0 ? mPadding.left : mPadding.top) + (Room(axis) - length) * mAlignment[axis];
}

void LayoutGroup::Place(Node& child, int axis, float start, float length) {
    Vec2 min = child.AnchorMin(), max = child.AnchorMax(), position = child.AnchoredPosition();
    // Pins the child to the left edge (0) or the top edge (1), as y grows upwards. The other axis
    // keeps its anchors.
    min[axis] = max[axis] = static_cast<float>(axis);
    // From the edge to the pivot. A start of 10, a length of 40 and a pivot of 0.5 give 30 across,
    // or -30 downwards.
    position[axis] = axis == 0 ? start + length * child.Pivot().x : -start - length * (1 - child.Pivot().y);
    if (min != child.AnchorMin() || max != child.AnchorMax()) child.SetAnchors(min, max);
    axis == 0 ? child.SetWidth(length) : child.SetHeight(length);
    // Set last, so that it holds whatever the new anchors and size did to the position.
    child.SetAnchoredPosition(position);
}

void LinearLayoutGroup::Load(Attributes& attributes) {
    LayoutGroup::Load(attributes);
    attributes("spacing", mSpacing);
    attributes("control", mControl);
    attributes("expand", mExpand);
}

void LinearLayoutGroup::CopyState(const Component& original) {
    LayoutGroup::CopyState(original);
    mSpacing = static_cast<const LinearLayoutGroup&>(original).mSpacing;
}

Tween LinearLayoutGroup::SpacingTo(float spacing, float seconds) {
    return TweenProperty(this, &LinearLayoutGroup::Spacing, &LinearLayoutGroup::SetSpacing, spacing, seconds);
}

LayoutNeed LinearLayoutGroup::NeedOf(const Node& child, int axis) const {
    // A fitter decides its node's length itself, so its answer is asked for directly, and the
    // equal minimum keeps a row from squeezing it.
    if (const auto fitter = child.GetComponent<ContentSizeFitter>(); fitter && fitter->Fits(axis)) {
        const float length = fitter->Length(axis);
        return {length, length};
    }
    const auto element = child.GetComponent<LayoutElement>();
    const bool expands = Includes(mExpand, axis);
    if (expands || Includes(mControl, axis) || (element && element->IsEnabled() && element->Sizes(axis))) {
        LayoutNeed need = MeasureLayout(child, axis);
        // Gives every expanding child at least one share of the spare length.
        if (expands) need.flexible = std::max(need.flexible, 1.f);
        return need;
    }
    // A child that nothing controls keeps its present size, as both minimum and preferred length.
    return {child.Size()[axis], child.Size()[axis]};
}

LayoutNeed LinearLayoutGroup::Measure(int axis) const {
    const std::vector<Node*> members = Members();
    LayoutNeed total;
    for (const Node* child : members) {
        // A child stretched across the group follows the group's size. Counting it would make that
        // size depend on itself.
        if (axis != mAxis && Stretches(*child, axis)) continue;
        const LayoutNeed need = NeedOf(*child, axis);
        // Lengths add up along the group, and the largest counts across it.
        const auto join = [&](float a, float b) { return axis == mAxis ? a + b : std::max(a, b); };
        total = {join(total.min, need.min), join(total.preferred, need.preferred), join(total.flexible, need.flexible)};
    }
    // The check for no members matters: the unsigned `size() - 1` would wrap round to a huge
    // number.
    const float gaps = axis == mAxis && !members.empty() ? mSpacing * static_cast<float>(members.size() - 1) : 0;
    const float extra = PaddingOn(axis) + gaps;
    return {total.min + extra, total.preferred + extra, total.flexible};
}

void LinearLayoutGroup::Arrange(int axis) { axis == mAxis ? ArrangeAlong() : ArrangeAcross(); }

void LinearLayoutGroup::ArrangeAlong() {
    const LayoutNeed total = Measure(mAxis);
    const float size = GetNode()->Size()[mAxis];
    // How far the children get from minimum to preferred length. With totals of 100 and 200, a
    // size of 150 gives 0.5. Equal totals would divide by zero, so they give 1.
    const float given = total.preferred > total.min ? Clamp01((size - total.min) / (total.preferred - total.min)) : 1;
    // Only what exceeds the preferred total is spare. If that is 40, children with flexible 1 and
    // 3 get 10 and 30.
    const float spare = total.flexible > 0 ? std::max(0.f, size - total.preferred) : 0;
    // `total` includes the padding, which `AlignedStart` adds by itself. Once flexible children
    // take the spare length, the row fills the room and the alignment no longer shows.
    float start = AlignedStart(mAxis, Lerp(total.min, total.preferred, given) + spare - PaddingOn(mAxis));
    for (Node* child : Members()) {
        const LayoutNeed need = NeedOf(*child, mAxis);
        const float share = spare > 0 ? spare * need.flexible / total.flexible : 0;
        const float length = Lerp(need.min, need.preferred, given) + share;
        Place(*child, mAxis, start, length);
        start += length + mSpacing;
    }
}

void LinearLayoutGroup::ArrangeAcross() {
    const int axis = 1 - mAxis;
    for (Node* child : Members()) {
        if (Stretches(*child, axis)) continue;
        const LayoutNeed need = NeedOf(*child, axis);
        // A flexible child fills the room, and others stop at it, but the minimum wins over both:
        // with 100 of room, a preferred 150 and a minimum of 120 give 120.
        const float length = std::max(need.min, need.flexible > 0 ? Room(axis) : std::min(need.preferred, Room(axis)));
        Place(*child, axis, AlignedStart(axis, length), length);
    }
}

void GridLayoutGroup::Load(Attributes& attributes) {
    LayoutGroup::Load(attributes);
    attributes("cell", mCell);
    attributes("spacing", mSpacing);
    attributes("columns", mColumns);
    attributes("rows", mRows);
}

void GridLayoutGroup::CopyState(const Component& original) {
    LayoutGroup::CopyState(original);
    const auto& other = static_cast<const GridLayoutGroup&>(original);
    mCell = other.mCell;
    mSpacing = other.mSpacing;
    mColumns = other.mColumns;
}

Tween GridLayoutGroup::SpacingTo(Vec2 spacing, float seconds) {
    return TweenProperty(this, &GridLayoutGroup::Spacing, &GridLayoutGroup::SetSpacing, spacing, seconds);
}

glm::ivec2 GridLayoutGroup::Shape(int count) const {
    // Leaves early because `std::clamp` below needs an upper bound of at least 1.
    if (count == 0) return {0, 0};
    // Fixed rows win over columns. The division rounds up: 7 children in 3 rows take 3 columns.
    if (mRows > 0) return {(count + mRows - 1) / mRows, std::min(count, mRows)};
    const float step = mCell.x + mSpacing.x;
    // The last column needs no spacing after it, so one is added to the room: 320 with cells of
    // 100 and spacing of 10 gives 330 / 110 = 3. The 0.01 keeps a rounding error from losing a
    // column.
    const int fitting = step > 0 ? static_cast<int>((Room(0) + mSpacing.x + 0.01f) / step) : count;
    const int columns = std::clamp(mColumns > 0 ? mColumns : fitting, 1, count);
    return {columns, (count + columns - 1) / columns};
}

float GridLayoutGroup::Span(int axis, int cells) const {
    // Spacing lies only between cells: 3 of 100 with spacing of 10 span 320.
    return cells > 0 ? static_cast<float>(cells) * (mCell[axis] + mSpacing[axis]) - mSpacing[axis] : 0;
}

LayoutNeed GridLayoutGroup::Measure(int axis) const {
    // Without fixed rows or columns, the height follows from the node's present width through
    // `Shape`, so the width must be settled first.
    const float length = PaddingOn(axis) + Span(axis, Shape(static_cast<int>(Members().size()))[axis]);
    return {length, length};
}

void GridLayoutGroup::Arrange(int axis) {
    const std::vector<Node*> members = Members();
    const glm::ivec2 shape = Shape(static_cast<int>(members.size()));
    const float start = AlignedStart(axis, Span(axis, shape[axis]));
    for (int i = 0; i < std::ssize(members); ++i) {
        // Fixed rows fill column by column, otherwise the grid fills row by row. Child 5 goes to
        // column 1, row 2 with 3 rows, but to column 2, row 1 with 3 columns.
        const Vec2 cell = mRows > 0 ? glm::ivec2(i / shape.y, i % shape.y) : glm::ivec2(i % shape.x, i / shape.x);
        Place(*members[i], axis, start + cell[axis] * (mCell[axis] + mSpacing[axis]), mCell[axis]);
    }
}

}  // namespace dusk
