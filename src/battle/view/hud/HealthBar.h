#pragma once

#include "engine/ui/Image.h"

namespace dusk {

/// A bar whose lost part lingers for a moment. Attributes: `fill`, `trail` (two images).
class HealthBar : public Component {
public:
    void Load(Attributes& attributes) override;

    void Reset(int now, int most);
    void SetNow(int now);
    void SetMost(int most);

private:
    float Share() const { return mMost > 0 ? Clamp01(static_cast<float>(mNow) / mMost) : 0; }
    void Slide();

    Ref<Image> mFill, mTrail;
    int mNow = 0;
    int mMost = 0;
};

}  // namespace dusk
