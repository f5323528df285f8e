#pragma once

#include "framework/core/TimeDelay.h"
#include "framework/windows/ViewBehaviour.h"

namespace dusk {

class CanvasGroup;

/// The pop-up beside a held card or artifact: one box for each line of its keyword text.
class FaceTips : public ViewBehaviour {
public:
    /// Hides it, and shows the key's text a moment later. An empty text shows nothing.
    void Show(std::string key);
    void Hide();
    /// The node that is shown and placed as a whole.
    const Ref<Node>& Popup() const { return mTrsfDesc; }
    /// Opens over the face's own picture instead of beside it, for a row whose neighbours stand too close: beside the
    /// face it would cover the next one's name. It begins under the signs along the face's top.
    void OpenOverFace() { mOverFace = true; }

private:
    void Bind(Binder& bind) override;
    void OnDisable() override { Hide(); }
    void Open(const std::string& text);
    void FillBox(std::size_t index, const std::string& line, bool isLast);

    Ref<Node> mTrsfDesc;
    Ref<CanvasGroup> mCGDescParent;
    Ref<Node> mCloneDescItem;
    std::vector<Ref<Node>> mDescItemList;
    TimeDelay mDelayShowDesc;
    bool mOverFace = false;
};

}  // namespace dusk
