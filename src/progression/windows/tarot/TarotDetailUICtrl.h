#pragma once

#include "framework/windows/BaseUI.h"

namespace dusk {

/// Lists the collection's levels. It tells the rewards of those reached and of the next.
class TarotDetailUICtrl : public BaseUI {
public:
    TarotDetailUICtrl();

private:
    void Bind(Binder& bind) override;
    Routine Active(Any data) override;

    Ref<Node> mTrsfDetailItem, mGrid;
};

}  // namespace dusk
