/*
 * Walks a tree of steps from one endless routine, in passes: a pass runs the root's children and
 * their descendants, then drops them.
 */
#include "framework/core/CoroutineTree.h"

#include "framework/core/TimeDelay.h"

namespace dusk {

CoroutineNode& CoroutineNode::AddChild(Routine routine) {
    CoroutineNode& child = *mChildren.emplace_back(std::make_shared<CoroutineNode>());
    child.Value = std::move(routine);
    child.Parent = this;
    return child;
}

void CoroutineTree::Start() {
    if (!mDriver.IsRunning()) mDriver = StartRoutine(Drive());
}

void CoroutineTree::WaitSeconds(float seconds) { AddCurrent(PauseFor(seconds)); }

void CoroutineTree::ClearChildren() {
    // A pass under way keeps the old root, so it cannot mistake later steps for those it has run.
    mRoot->ClearChildren();
    mRoot = mCurrentNode = std::make_shared<CoroutineNode>();
}

Routine CoroutineTree::Drive() {
    while (true) {
        if (mRoot->ChildCount() == 0) {
            co_await NextFrame();
            continue;
        }
        const auto root = mRoot;
        co_await RunChildren(root);
        // Finished nodes stay until here, since the index loops count on stable positions.
        root->ClearChildren();
        mCurrentNode = mRoot;
    }
}

Routine CoroutineTree::RunChildren(std::shared_ptr<CoroutineNode> node) {
    const auto root = mRoot;
    // The count is read anew at each turn, so steps added meanwhile run too; a replaced root ends
    // the loop.
    for (int i = 0; i < node->ChildCount() && root == mRoot; ++i) {
        const auto child = (*node)[i];
        // Set before the step runs, so what it adds lands beneath it: A adding A1 while B waits
        // gives A, A1, B.
        mCurrentNode = child;
        co_await std::move(child->Value);
        if (child->ChildCount() > 0 && root == mRoot) co_await RunChildren(child);
    }
}

}  // namespace dusk
