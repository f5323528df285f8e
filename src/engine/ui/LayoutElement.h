#pragma once

#include "engine/ui/Layouts.h"

namespace dusk {

/// Tells layouts what its node needs. A negative length says nothing; a preferred one sizes the node in any row or
/// column. Attributes: `min`, `preferred`, `flexible` (each "width,height"), `ignore`.
class LayoutElement : public Component {
public:
    void Load(Attributes& attributes) override;
    void CopyState(const Component& original) override;

    Vec2 PreferredSize() const { return mPreferred; }
    void SetPreferredSize(Vec2 size);
    Tween PreferredSizeTo(Vec2 size, float seconds);
    void SetMinSize(Vec2 size);
    /// An ignored node stays where it is put.
    bool IsIgnored() const { return mIgnored; }
    void SetIgnored(bool ignored);

    /// Whether it has anything to say on this axis.
    bool Sizes(int axis) const { return mPreferred[axis] >= 0 || mMin[axis] >= 0 || mFlexible[axis] >= 0; }
    void Override(LayoutNeed& need, int axis) const;

protected:
    void OnEnable() override { MarkLayoutDirty(*GetNode()); }
    void OnDisable() override { MarkLayoutDirty(*GetNode()); }

private:
    Vec2 mMin{-1};
    Vec2 mPreferred{-1};
    Vec2 mFlexible{-1};
    bool mIgnored = false;
};

}  // namespace dusk
