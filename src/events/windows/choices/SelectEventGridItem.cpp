/*
 * Fills an option row from its table line when enabled and hands that line to HandleResult on a
 * tap; SetHandler must come first, because OnEnable reads mData without a check.
 */
#include "events/windows/choices/SelectEventGridItem.h"

#include "engine/text/Text.h"
#include "engine/ui/Button.h"
#include "events/windows/choices/SelectEventUICtrl.h"
#include "framework/core/Localize.h"
#include "framework/windows/NodeUtil.h"

namespace dusk {

void SelectEventGridItem::SetHandler(Ref<SelectEventUICtrl> ctrl, const SelectEventTable::Line* data) {
    mCtrl = std::move(ctrl);
    mData = data;
}

void SelectEventGridItem::Awake() {
    nameText = ComUtil::FindComponentInChild<Text>(GetNode(), "nameText");
    descText = ComUtil::FindComponentInChild<Text>(GetNode(), "descText");
    // Reads mCtrl and mData at the tap, so Awake may run before SetHandler.
    GetComponent<Button>()->onClick += {this, [this] { mCtrl->HandleResult(*mData); }};
}

void SelectEventGridItem::OnEnable() {
    nameText->SetText(Localize(mData->select_Title));
    descText->SetText(Localize(mData->desc));
}

}  // namespace dusk
