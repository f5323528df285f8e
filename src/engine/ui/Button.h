#pragma once

#include "engine/ui/Selectable.h"

namespace dusk {

/// `button->onClick += {this, &Window::OnOk}`. Its attributes are those of `Selectable`.
class Button : public Selectable {
public:
    void OnPointerClick(const PointerEvent& event) override;

    Event<> onClick;
};

}  // namespace dusk
