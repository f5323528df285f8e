#pragma once

#include "engine/ui/Layouts.h"

namespace dusk {

/// Keeps its node as large as its text, image or layout group would like.
/// Attributes: `fit` (Width, Height or Both; Height by default), `maxWidth` (a text wraps there).
class ContentSizeFitter : public Component {
public:
    void Load(Attributes& attributes) override;
    void CopyState(const Component& original) override;

    void SetFit(Axes axes);
    bool Fits(int axis) const { return IsEnabled() && Includes(mAxes, axis); }
    /// The length that it gives its node.
    float Length(int axis) const;
    void Fit(int axis);

protected:
    void OnEnable() override { MarkLayoutDirty(*GetNode()); }
    void OnResized() override { MarkLayoutDirty(*GetNode()); }

private:
    Axes mAxes = Axes::Height;
    float mMaxWidth = std::numeric_limits<float>::max();
};

}  // namespace dusk
