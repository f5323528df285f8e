/*
 * Queues the roots of layout trees that changed and lays them out, once a frame or on demand.
 * MarkLayoutDirty climbs from a changed node to the topmost group that has a part in placing it,
 * and queues that root with the Layouts service. Flush empties the queue and arranges each tree
 * from the top down, the whole x axis before y, so that heights are worked out when the widths are
 * set.
 */
#include "engine/ui/Layouts.h"

#include "engine/core/FrameLoop.h"
#include "engine/core/Services.h"
#include "engine/render/Graphic.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/LayoutGroup.h"

namespace dusk {
namespace {

/// Enabled, whether or not its tree is active.
template <class T>
T* Enabled(const Node& node) {
    T* component = node.GetComponent<T>().Get();
    return component && component->IsEnabled() ? component : nullptr;
}

/// Lays out one axis from the top down. A tree ends where a node has no group.
void Arrange(Node& node, int axis) {
    // The fitter goes first, so that the group shares out the node's fitted length.
    if (auto* fitter = Enabled<ContentSizeFitter>(node)) fitter->Fit(axis);
    auto* group = Enabled<LayoutGroup>(node);
    if (!group) return;
    group->Arrange(axis);
    for (Node* child : group->Members()) Arrange(*child, axis);
}

}  // namespace

LayoutNeed MeasureLayout(const Node& node, int axis) {
    LayoutNeed need{.preferred = node.Size()[axis]};
    if (const auto* group = Enabled<LayoutGroup>(node)) {
        need = group->Measure(axis);
    } else if (auto* graphic = Enabled<Graphic>(node)) {
        need.preferred = axis == 0 ? graphic->PreferredWidth() : graphic->PreferredHeight();
    }
    // The element comes last, so it can override what the group, the graphic or the node's current
    // size gave.
    if (const auto* element = Enabled<LayoutElement>(node)) element->Override(need, axis);
    return need;
}

void MarkLayoutDirty(Node& node) {
    Node* root = &node;
    // The climb ends below a parent without an enabled group, or at a node that its group does not
    // place.
    while (root->Parent() && Enabled<LayoutGroup>(*root->Parent()) && LayoutGroup::TakesPart(*root)) {
        root = root->Parent().Get();
    }
    if (root->IsDoomed()) return;
    if (Enabled<LayoutGroup>(*root) || Enabled<ContentSizeFitter>(*root)) Service<Layouts>().Mark(*root);
}

void UpdateLayouts() { Service<Layouts>().Flush(); }

Layouts::Layouts() {
    Service<FrameLoop>().On(Phase::Layout) += {this, &Layouts::Run};
    Service<GraphicListener>().contentChanged = {this, &MarkLayoutDirty};
}

void Layouts::KeepFitted(Ref<Canvas> canvas) { mCanvases.push_back(std::move(canvas)); }

void Layouts::Mark(Node& root) {
    const Ref<Node> node = &root;
    // Arranging a tree marks its own root again; dropping that mark keeps a layout from queueing
    // itself without end.
    if (node != mRunning && std::ranges::find(mDirty, node) == mDirty.end()) mDirty.push_back(node);
}

void Layouts::Flush() {
    if (mRunning) return;
    // One tree can resize another. Two that keep resizing each other are left for the next frame.
    constexpr int kMaxRounds = 8;
    for (int round = 0; round < kMaxRounds && !mDirty.empty(); ++round) {
        // The queue is taken whole, so marks made meanwhile wait for the next round.
        for (const Ref<Node>& root : std::exchange(mDirty, {})) {
            mRunning = root;
            // The root is tested before each axis, as arranging x may have destroyed it.
            for (int axis = 0; axis < 2 && root; ++axis) Arrange(*root, axis);
        }
    }
    mRunning = nullptr;
}

void Layouts::Run() {
    // Had an exception left Flush early, this would still be set and block every later Flush.
    mRunning = nullptr;
    std::erase_if(mCanvases, [](const Ref<Canvas>& canvas) { return !canvas; });
    // Refitting comes before Flush, so that layouts it dirties run in the same frame.
    for (std::size_t i = 0; i < mCanvases.size(); ++i) mCanvases[i]->Refit();
    Flush();
}

}  // namespace dusk
