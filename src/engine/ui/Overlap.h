#pragma once

#include <string>

#include "engine/scene/Component.h"

namespace dusk {

/// Marks a node whose children lie over one another by design, such as the cards of a fan, so that the layout check
/// lets one child's tap area cover another's. Attributes: `reason`, why they may; and `full`, how many children fill
/// it, as ten cards fill the hand: only then may a child lie over the words of the one before it that are tagged
/// `UnderNext` (0: never).
class Overlap : public Component {
public:
    void Load(Attributes& attributes) override;
    void CopyState(const Component& original) override;

    std::string reason;
    int full = 0;
};

}  // namespace dusk
