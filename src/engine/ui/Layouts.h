#pragma once

#include <vector>

#include "engine/scene/Node.h"

namespace dusk {

class Canvas;

/// Which of a rectangle's two lengths something applies to.
BOOST_DEFINE_ENUM_CLASS(Axes, None, Width, Height, Both)

/// An axis is 0 for x and 1 for y.
constexpr bool Includes(Axes axes, int axis) { return (static_cast<int>(axes) >> axis & 1) != 0; }

/// The length that a node asks for on one axis.
struct LayoutNeed {
    float min = 0;
    float preferred = 0;
    /// Its share of the room that is left over.
    float flexible = 0;
};

/// What a node asks for: by its layout element, else its layout group, else its graphic.
LayoutNeed MeasureLayout(const Node& node, int axis);

/// Has the layout that this node takes part in run before the frame is drawn. Nothing else makes a layout run, so
/// children may be moved about freely in between. Groups, fitters and graphics call it themselves.
void MarkLayoutDirty(Node& node);

/// Runs every layout that is waiting, so that sizes and positions can be read now. It works on inactive trees too.
void UpdateLayouts();

/// The frame's layout phase: fits the canvases to the screen, and runs the dirty layouts.
class Layouts : public Object {
public:
    Layouts();

    void KeepFitted(Ref<Canvas> canvas);
    void Mark(Node& root);
    void Flush();

private:
    void Run();

    std::vector<Ref<Canvas>> mCanvases;
    std::vector<Ref<Node>> mDirty;
    /// The tree being laid out, whose own changes do not dirty it again.
    Ref<Node> mRunning;
};

}  // namespace dusk
