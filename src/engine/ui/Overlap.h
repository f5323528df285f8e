#pragma once

#include <string>

#include "engine/scene/Component.h"

namespace dusk {

/// Marks a node whose children lie over one another by design, such as the cards of a fan, so that the layout check
/// lets one child's tap area cover another's. Attribute: `reason`, why they may.
class Overlap : public Component {
public:
    void Load(Attributes& attributes) override;
    void CopyState(const Component& original) override;

    std::string reason;
};

}  // namespace dusk
