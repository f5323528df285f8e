#pragma once

namespace dusk {

/// Marks a window whose only way out is the top bar's back button.
class ILeftByBackButton {
public:
    virtual ~ILeftByBackButton() = default;
};

}  // namespace dusk
