#pragma once

#include <string>

#include "engine/scene/Component.h"

namespace dusk {

/// Marks a node whose children lie over one another by design, such as the cards of a fan, so that the layout check
/// lets one child's tap area cover another's. Attributes: `reason`, why they may; and `crowded`, from how many children
/// on a child may lie over the words of the one before it that are tagged `UnderNext`, as in a hand of cards too close
/// to leave room for every word of their rules (0: never).
class Overlap : public Component {
public:
    void Load(Attributes& attributes) override;
    void CopyState(const Component& original) override;

    std::string reason;
    int crowded = 0;
};

}  // namespace dusk
