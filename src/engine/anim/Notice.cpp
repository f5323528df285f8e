#include "engine/anim/Notice.h"

#include "engine/core/Log.h"

namespace dusk {

void SendNotice(const Node& node, std::string_view name, std::span<const float> arguments) {
    // A receiver may end the scene, and with it the node and whoever holds the name.
    const std::string method(name);
    const std::string nodeName = node.Name();
    const std::vector<float> values(arguments.begin(), arguments.end());
    bool taken = false;
    for (const Ref<NoticeReceiver>& receiver : node.GetComponents<NoticeReceiver>()) {
        if (receiver && receiver->OnNotice(method, values)) taken = true;
    }
    if (!taken) Log::Debug("Notice {} has no receiver on {}", method, nodeName);
}

}  // namespace dusk
