/*
 * Turns a tap into a link by looking up its local position in the node's text; a tap beside the
 * links is only logged.
 */
#include "player/windows/services/LinkOpener.h"

#include "engine/core/Log.h"
#include "engine/text/Text.h"

namespace dusk {

DUSK_COMPONENT(LinkOpener);

void LinkOpener::OnPointerClick(const PointerEvent& event) {
    if (const RichText::Link* link = GetComponent<Text>()->LinkAt(event.LocalPosition(*GetNode())))
        OnClickCallBack(link->id, link->text);
    else
        Log::Debug("LinkOpener-linkIndex:-1");
}

}  // namespace dusk
