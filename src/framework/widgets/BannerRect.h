#pragma once

#include "engine/input/HitTest.h"
#include "engine/input/PointerEvent.h"

namespace dusk {

/// One card of a carousel; implemented by a component.
class IBannerItem {
public:
    virtual ~IBannerItem() = default;
    virtual Ref<Node> rectTransform() const = 0;
    /// The entry that it shows; -1 for none.
    virtual int Index() const = 0;
    virtual void SetFocus(bool focused) = 0;
};

/// The entries of a carousel; implemented by its window.
class IBannerData {
public:
    virtual ~IBannerData() = default;
    virtual int length() const = 0;
    virtual Ref<IBannerItem> GetNewItem() = 0;
    /// Shows the entry on the item, and makes that the item's `Index`.
    virtual void FillItemWithIndex(const Ref<IBannerItem>& item, int index) = 0;
};

/// A horizontal carousel that shows a long list on a few recycled items, which crowd and shrink towards the sides.
/// It is dragged anywhere in its rectangle, coasts, and settles with the focused item in the middle.
/// It hides every child that is not one of its items.
///
/// Attributes: `angle` (degrees between entries), `radius` (of the arc that they stand on, so that the middle ones are
/// radius x sin(angle) apart), `dragRadius` (pixels of drag to the radian; by default the same), `shrink`,
/// `fadeFrom` and `fadeTo`, `showLength`, `elasticity`, `inertia`, `decelerationRate`.
class BannerRect : public Component, public IDragHandler, public IHitArea {
public:
    void SetDataProvider(Ref<IBannerData> provider);
    bool IsActive() const { return IsActiveAndEnabled() && mDataProvider; }

    /// Jumps, late in the frame, to a place between the first entry (0) and the last (1).
    void ChangeNormalizedPosition(float normalized);
    /// Takes an item off the carousel once its entry has left the data. Late in the frame it is hidden and replaced,
    /// and all items are filled afresh.
    void DeleteItem(const Ref<IBannerItem>& item);

    /// The item nearest the middle. Empty without entries, and until the first late update.
    const Ref<IBannerItem>& focusedItem() const { return mFocusedItem; }
    /// In the order of their entries.
    const std::vector<Ref<IBannerItem>>& Slots() const { return mSlots; }
    /// Entry n is in the middle at n x `BannerRadian`.
    float ContentRotation() const { return mRotation; }
    float BannerRadian() const { return glm::radians(BannerAngle); }
    /// Radians a second.
    float Velocity() const { return mVelocity; }

    void Load(Attributes& attributes) override;
    void LateUpdate() override;
    void OnDisable() override { mDragging = false; }
    void OnBeginDrag(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    void OnEndDrag(const PointerEvent&) override { mDragging = false; }

    /// How many items exist. It drops to the number of entries, and does not grow back.
    int showLength = 0;
    float BannerAngle = 5;
    /// Turns distances into angles.
    float BannerRadiusA = 1000;
    /// The radius on which the items stand.
    float BannerRadiusB = 1000;
    /// How fast items shrink away from the middle.
    int ScalerLength = 3;
    /// Entries from the middle where an item starts to fade, and where it is gone and takes no taps; with `fadeTo` 0
    /// nothing fades. The farther items would crowd the others and run off the screen.
    float fadeFrom = 0;
    float fadeTo = 0;
    /// Roughly the seconds that settling takes.
    float elasticity = 0.1f;
    bool inertia = true;
    /// The share of the velocity that is left after a second.
    float decelerationRate = 0.135f;

protected:
    virtual void SetContentRotation(float rotation);

private:
    float Limit(float rotation) const;
    float XOf(int index) const;
    int FocusedIndex() const;
    void Move(float seconds);
    void MatchSlotCount();
    void FillChild();
    void SetItemPosition(const Ref<IBannerItem>& item, int index);
    void Focus(int index);

    Ref<IBannerData> mDataProvider;
    std::vector<Ref<IBannerItem>> mSlots;
    Ref<IBannerItem> mFocusedItem;
    int mFocusedIndex = -1;
    /// The entries have changed, so an item's `Index` no longer says what it shows.
    bool mStale = false;

    float mRotation = 0;
    float mPreviousRotation = 0;
    float mVelocity = 0;
    std::optional<float> mJump;
    bool mDragging = false;
    float mDragStartX = 0;
    float mDragStartRotation = 0;
};

}  // namespace dusk
