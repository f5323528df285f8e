#pragma once

#include <optional>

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
    /// Beside the face, clear of the other faces' costs and prices and of the screen's edges where it can be.
    void Place(const std::vector<std::string>& lines);
    /// Whether it can lie on one side (-1 left, 1 right) clear of the costs and within `room`, as wide as its template
    /// or narrowed; or else widened. It stays there if so.
    bool FitsNarrowed(const std::vector<std::string>& lines, float side, const std::vector<Rect>& costs,
                      const Rect& room);
    bool FitsWidened(const std::vector<std::string>& lines, float side, const std::vector<Rect>& costs,
                     const Rect& room);
    /// Beside the face on one side (-1 left, 1 right), at its top, `width` wide, filled: where it lands in the world.
    Rect Lay(const std::vector<std::string>& lines, float side, float width);
    /// Lowers it from `shown`, where it lies now, under each cost that it covers: whether it ends clear of them all
    /// and within `room`.
    bool ClearOf(const std::vector<Rect>& costs, const Rect& room, Rect shown);
    void FillBox(std::size_t index, const std::string& line, bool isLast);
    /// The lines that its boxes take; none where a word is split across two.
    std::optional<int> LineCount() const;

    Ref<Node> mTrsfDesc;
    Ref<CanvasGroup> mCGDescParent;
    Ref<Node> mCloneDescItem;
    std::vector<Ref<Node>> mDescItemList;
    TimeDelay mDelayShowDesc;
    bool mOutward = false;
    /// As the template has them.
    float mFullWidth = 0;
    float mTop = 0;
};

}  // namespace dusk
