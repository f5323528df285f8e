#pragma once

#include "engine/input/PointerEvent.h"

namespace dusk {

/// Gives a button the ordinary click sound.
class BtnNormalSountEffect : public Component, public IPointerHandler {
public:
    void OnPointerClick(const PointerEvent&) override;
};

}  // namespace dusk
