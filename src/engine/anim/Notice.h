#pragma once

#include <span>
#include <string_view>

#include "engine/scene/Node.h"

namespace dusk {

/// A second base for a component whose methods are called by name, as a clip's `<call>` does.
class NoticeReceiver {
public:
    /// True when `name` is one of its methods.
    virtual bool OnNotice(std::string_view name, std::span<const float> arguments) = 0;

protected:
    ~NoticeReceiver() = default;
};

/// Offers the notice to every receiver on the node. One that nobody takes is only logged.
void SendNotice(const Node& node, std::string_view name, std::span<const float> arguments = {});

}  // namespace dusk
