#pragma once

#include "engine/routine/Routine.h"

#include <vector>

namespace dusk {

/// One step of a `CoroutineTree`, with the steps added while it ran.
class CoroutineNode : public Object {
public:
    CoroutineNode& AddChild(Routine routine);
    void ClearChildren() { mChildren.clear(); }

    int ChildCount() const { return static_cast<int>(mChildren.size()); }
    const std::shared_ptr<CoroutineNode>& operator[](int index) const { return mChildren.at(index); }

    /// Empty for a root, and once the step has started.
    Routine Value;
    Ref<CoroutineNode> Parent;

private:
    std::vector<std::shared_ptr<CoroutineNode>> mChildren;
};

/// Runs steps depth-first: a step added while another runs follows it at once, ahead of its later siblings.
/// A step that throws counts as ended. Destroying the tree stops the running step and drops the rest.
class CoroutineTree : public Object {
public:
    /// Nothing runs before this call.
    void Start();
    /// Ends the running step. Nothing more runs.
    void Stop() { mDriver.Stop(); }

    /// Adds a child of the running step, or a top-level step when none runs.
    void AddCurrent(Routine step) { mCurrentNode->AddChild(std::move(step)); }
    /// Adds a step after everything else.
    void AddRoot(Routine step) { mRoot->AddChild(std::move(step)); }
    /// `AddCurrent` of a pause.
    void WaitSeconds(float seconds);

    /// Nothing runs or waits.
    bool Empty() const { return mCurrentNode == mRoot && mRoot->ChildCount() == 0; }
    void ClearChildren();

    CoroutineNode& Root() const { return *mRoot; }
    CoroutineNode& CurrentNode() const { return *mCurrentNode; }

private:
    Routine Drive();
    Routine RunChildren(std::shared_ptr<CoroutineNode> node);

    std::shared_ptr<CoroutineNode> mRoot = std::make_shared<CoroutineNode>();
    std::shared_ptr<CoroutineNode> mCurrentNode = mRoot;
    RoutineHandle mDriver;
};

}  // namespace dusk
