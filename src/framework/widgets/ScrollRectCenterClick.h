#pragma once

#include "engine/ui/RecyclingList.h"

namespace dusk {

/// Beside a horizontal recycling list, reports the item nearest the middle of the screen, and after a drag glides that
/// item to the middle of the view. It does nothing while `OnItemCenter` is empty. Attributes: `list`, `spacing`.
class ScrollRectCenterClick : public Component, public IDragHandler {
public:
    /// Becomes the only listener of the list's movement.
    void Init();
    void CenterOnItem(const Ref<Node>& target);

    void Load(Attributes& attributes) override;
    void LateUpdate() override;
    void OnBeginDrag(const PointerEvent&) override { mIsEndDrag = false; }
    void OnEndDrag(const PointerEvent&) override { mIsEndDrag = true; }

    Delegate<Ref<Node>> OnItemCenter;
    /// The gap between items.
    float Spacing = 10;

private:
    void OnListMoved();

    Ref<RecyclingList> mList;
    Ref<Node> mCenterItem;
    bool mIsEndDrag = false;
};

}  // namespace dusk
