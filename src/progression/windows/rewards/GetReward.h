#pragma once

#include "framework/windows/BaseUI.h"

namespace dusk {

/// A layer above the windows, on which a copy of a reward item flies to the middle of the screen.
class GetReward : public BaseUI {
public:
    GetReward();

    /// The item needs a trail "ObjTaril" and a canvas group "Root". Its copy lasts as long as the window.
    void PlayReward(const Ref<Node>& reward);
};

}  // namespace dusk
