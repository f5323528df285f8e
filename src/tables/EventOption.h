#pragma once

#include <string>

namespace dusk {

/// One button of a camp event.
struct EventOption {
    std::string Text;  ///< Language key of the label.
    int Option = 0;    ///< Event function id.
    int Param = 0;
};

}  // namespace dusk
