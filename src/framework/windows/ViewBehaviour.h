#pragma once

#include "framework/windows/Binder.h"

namespace dusk {

/// The base of item views: card faces, list rows, slots. Its fields are bound as soon as it is made, from a template,
/// by cloning or with `AddComponent`, so it can be filled while its window is still inactive.
/// An override of `Load`, `CopyState` or a frame notice must call the base.
class ViewBehaviour : public Component {
public:
    /// A descendant by name; empty, with an error in the log, when there is none.
    Ref<Node> Item(std::string_view name) const { return mCachedChildren.Item(name); }
    /// Has `FillView` run late in the frame, once however often this is called.
    void SetDirty() { mDirty = true; }
    bool IsActive() const { return IsActiveAndEnabled(); }
    /// Rebuilds the child map and binds the fields again.
    void SearchBuildNodeDic();

    void OnAdded() { BindOnce(); }
    void Load(Attributes&) override { BindOnce(); }
    void CopyState(const Component&) override { BindOnce(); }
    void Awake() override { BindOnce(); }
    void Start() override { FillView(); }
    void LateUpdate() override;

protected:
    /// It may run before anything in the tree is awake, and must have no effect outside the tree.
    virtual void Bind(Binder& bind) {}
    /// Shows the view's data. Runs before the view's first update, and after `SetDirty`.
    virtual void FillView() {}

private:
    void BindOnce();

    ChildMap mCachedChildren;
    bool mBound = false;
    bool mDirty = false;
};

}  // namespace dusk
