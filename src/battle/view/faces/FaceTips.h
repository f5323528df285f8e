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
    /// Opens away from the middle of the screen where it fits there, narrowed if need be, for a row of faces: towards
    /// the middle it would lie over the next face.
    void OpenOutward() { mOutward = true; }

private:
    void Bind(Binder& bind) override;
    void OnDisable() override { Hide(); }
    void Open(const std::string& text);
    void Place();
    void FillBox(std::size_t index, const std::string& line, bool isLast);

    Ref<Node> mTrsfDesc;
    Ref<CanvasGroup> mCGDescParent;
    Ref<Node> mCloneDescItem;
    std::vector<Ref<Node>> mDescItemList;
    TimeDelay mDelayShowDesc;
    bool mOutward = false;
    float mFullWidth = 0;
};

}  // namespace dusk
