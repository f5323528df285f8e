#pragma once

#include "engine/core/Delegate.h"
#include "engine/input/PointerEvent.h"

namespace dusk {

/// Reports taps on the links of the text on its node.
class LinkOpener : public Component, public IPointerHandler {
public:
    void OnPointerClick(const PointerEvent& event) override;

    /// Told the link's id and its visible text.
    Delegate<const std::string&, const std::string&> OnClickCallBack;
};

}  // namespace dusk
